/*
 * Ties the type names written in scene files to component classes, one add call per name. The text
 * is separate from the C++ name, so a class can be renamed freely, while changing the text breaks
 * scene files that use it.
 */
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/Light.h"
#include "platform/Physics.h"
#include "platform/Physics2D.h"
#include "platform/Renderer.h"
#include "platform/SceneLoader.h"
#include "platform/ui/ChartView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/StickTo.h"
#include "platform/ui/KeepClear.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace plat {

// Every platform component that scene files may name is registered here.
void registerPlatformComponents(ComponentRegistry& r) {
    r.add<RectTransform>("RectTransform");
    r.add<Canvas>("Canvas");
    r.add<GraphicRaycaster>("GraphicRaycaster");
    r.add<EventSystem>("EventSystem");
    r.add<Text>("Text");
    r.add<Image>("Image");
    r.add<Button>("Button");
    r.add<Toggle>("Toggle");
    r.add<Slider>("Slider");
    r.add<ChartView>("ChartView");
    r.add<InputField>("InputField");
    r.add<ScrollRect>("ScrollRect");
    r.add<VerticalLayoutGroup>("VerticalLayoutGroup");
    r.add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    r.add<GridLayoutGroup>("GridLayoutGroup");
    r.add<ContentSizeFitter>("ContentSizeFitter");
    r.add<LayoutElement>("LayoutElement");
    r.add<StickTo>("StickTo");
    r.add<KeepClear>("KeepClear");
    r.add<Shadow>("Shadow");
    r.add<Outline>("Outline");
    r.add<Camera>("Camera");
    // Collider itself has pure virtual methods and cannot be created, so scene files name one of
    // these concrete shapes.
    r.add<BoxCollider>("BoxCollider");
    // Adds nothing to BoxCollider, so it reads the same center and size properties.
    r.add<MeshCollider>("MeshCollider");
    r.add<SphereCollider>("SphereCollider");
    r.add<Rigidbody>("Rigidbody");
    // One class serves both flat shapes; its "shape" property picks box or circle, with box as the
    // default.
    r.add<Collider2D>("Collider2D");
    r.add<Rigidbody2D>("Rigidbody2D");
    r.add<Animator>("Animator");
    r.add<Animation>("Animation");
    r.add<AudioSource>("AudioSource");
    r.add<Light>("Light");
    r.add<Renderer>("Renderer");
    // A second name for the same class: "Renderer" and "MeshRenderer" entries both give a
    // Renderer, so code cannot tell them apart by type.
    r.add<Renderer>("MeshRenderer");
    r.add<SpriteRenderer>("SpriteRenderer");
}

}  // namespace plat
