#pragma once

// Marks a string field as holding a tag name, so that an editor can offer a tag picker for it.
// Nothing reads it while the game runs.
struct TagSelector {
    bool UseDefaultTagFieldDrawer = false;
};
