#pragma once

namespace engine {
class Node;
}

/// The two autoreleased 80 x 80 images of the standard close button.
engine::Node* BKGetCloseBtnNormal();
engine::Node* BKGetCloseBtnPressed();
