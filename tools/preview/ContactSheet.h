// Captioned pictures on a backdrop, set like words on a page.
#pragma once

#include "bake/image/Image.h"

namespace preview {

class ContactSheet {
public:
    explicit ContactSheet(bake::Pixel backdrop) : m_backdrop(backdrop) {}

    bake::Pixel backdrop() const { return m_backdrop; }
    bool empty() const { return m_items.empty(); }

    void add(const std::string& caption, bake::Image picture);
    void endRow();

    bake::Image compose() const;

private:
    struct Item {
        bake::Image image;
        int left = 0;
        int top = 0;
    };

    bake::Pixel m_backdrop;
    std::vector<Item> m_items;
    int m_penX = 0;
    int m_rowTop = 0;
    int m_width = 0;
    int m_height = 0;
};

} // namespace preview
