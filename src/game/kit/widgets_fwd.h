#pragma once

namespace brinkfall {

// For headers that only point at widgets.
class AnimaSpriteUI;
class Button;
class Confetti;
class Image;
class Label;
class ScrollView;
class Widget;

} // namespace brinkfall
