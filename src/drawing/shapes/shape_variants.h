// Published variants: most shape kinds are stored under three class names
// that differ only in what they publish -- a plain figure ("TTx...": the
// geometry, its pen and brush), an element ("TWdbx...": Caption,
// FigureUsesType and the geometry; colours from its kind) and a bare shape
// ("TWrap...": the geometry only).  One C++ class serves all three; the
// object remembers which registration created it, so it streams back under
// the same name.  The class names are written into files: never rename them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "drawing/figures/custom_figure.h"
#include "persist/object/class_info.h"

namespace vornak {

enum class ShapeVariant : uint8_t { Plain = 0, Element = 1, Bare = 2 };
inline constexpr int kShapeVariantCount = 3;

// The three registrations of one shape class.
class ShapeVariantInfos {
 public:
  // T must have T(TRvPersistent*) and SetShapeVariant; Base is its base class.
  template <class T, class Base>
  static ShapeVariantInfos Of(std::array<const char*, kShapeVariantCount> names,
                              const std::vector<PropertyInfo>& geometry);
  const ClassInfo& Get(ShapeVariant v) const { return *infos_[static_cast<int>(v)]; }

 private:
  std::array<std::shared_ptr<ClassInfo>, kShapeVariantCount> infos_;
};

// What a variant publishes besides the geometry.
std::vector<PropertyInfo> VariantProperties(ShapeVariant v, const std::vector<PropertyInfo>& geometry);

template <class T, class Base>
ShapeVariantInfos ShapeVariantInfos::Of(std::array<const char*, kShapeVariantCount> names,
                                        const std::vector<PropertyInfo>& geometry) {
  ShapeVariantInfos result;
  for (int i = 0; i < kShapeVariantCount; ++i) {
    auto v = static_cast<ShapeVariant>(i);
    result.infos_[i] = std::make_shared<ClassInfo>(
        names[i], &Base::StaticClassInfo(), VariantProperties(v, geometry),
        [v](TRvPersistent* owner) -> std::unique_ptr<TPersistent> {
          auto shape = std::make_unique<T>(owner);
          shape->SetShapeVariant(v);
          return shape;
        });
  }
  return result;
}

}  // namespace vornak

// Declares a shape class with three registrations (inside its body):
// StaticClassInfo is the plain one, VariantClassInfo gives each.
#define VORNAK_SHAPE_VARIANTS(ClassName)                                              \
 public:                                                                              \
  static const ::vornak::ClassInfo& StaticClassInfo() {                               \
    return VariantClassInfo(::vornak::ShapeVariant::Plain);                           \
  }                                                                                   \
  static const ::vornak::ClassInfo& VariantClassInfo(::vornak::ShapeVariant variant); \
  const ::vornak::ClassInfo& GetClassInfo() const override { return VariantClassInfo(Variant()); }
