// The element kinds: where each finds its template and figure, its name, and
// the kinds that calculate differently.
//
//   TCustomGjsjElement
//     TGjsjElement_ZjLr      单根输入: built-in template 单根输入, a rebar figure
//       TGjsjElement_GjLr    箍筋输入: built-in template 箍筋输入, a stirrup figure
//     TGjsjElement_MbLr      自定义组件输入: a component template of the library
//       TGjsjElement_Zu, _QL, _LLia, _Qi, _Ban, _Jc, _Jsk, _Zg, _Lt, _Sc,
//       _YLia                the template kinds, differing only in their names
//       TGjsjElement_LiaPj   梁配筋: a beam span's template, run in the beam's
//                            environment
//     TGjsjElement_GjPj      箍筋配筋: a stirrup layout with a private copy of the
//                            built-in template 箍筋配筋, run in the calling
//                            component's environment
//     TGjsjElement_Error     未定义 (gjsj_element.h)
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "calc/gjsj_element.h"

namespace vornak {

class TGjsjElement_ZjLr : public TCustomGjsjElement {
  VORNAK_CLASS(TGjsjElement_ZjLr)
 public:
  explicit TGjsjElement_ZjLr(TRvPersistent* owner = nullptr);
  std::string GetDescription() const override;
  // As every element, then the figure's declared values are appended.
  void InitInput() override;

 protected:
  // The built-in template 单根输入.
  TCustomMbSpace* LookupTemplate() const override;
  // The rebar figure Mbbh, the project's own before the system library's.
  TCustomMbSpace* LookupFigure() const override;
  std::string MissingTemplateText() const override;
};

class TGjsjElement_GjLr : public TGjsjElement_ZjLr {
  VORNAK_CLASS(TGjsjElement_GjLr)
 public:
  explicit TGjsjElement_GjLr(TRvPersistent* owner = nullptr);
  std::string GetDescription() const override;

 protected:
  // The built-in template 箍筋输入, once the system library is loaded and
  // there is a project.
  TCustomMbSpace* LookupTemplate() const override;
  // The stirrup figure Mbbh, the project's own before the system library's.
  TCustomMbSpace* LookupFigure() const override;
  std::string MissingTemplateText() const override;
};

class TGjsjElement_MbLr : public TCustomGjsjElement {
  VORNAK_CLASS(TGjsjElement_MbLr)
 public:
  explicit TGjsjElement_MbLr(TRvPersistent* owner = nullptr);
  std::string GetDescription() const override;

 protected:
  // The component template Mbbh, the project's own before the system's.
  TCustomMbSpace* LookupTemplate() const override;
};

// A template kind that differs from TGjsjElement_MbLr only in its name.
struct TemplateKindInfo {
  std::string_view className;
  std::string_view description;
};

template <const TemplateKindInfo& Info>
class TTemplateKindElement : public TGjsjElement_MbLr {
 public:
  using TGjsjElement_MbLr::TGjsjElement_MbLr;
  static const ClassInfo& StaticClassInfo() {
    static const ClassInfo info = ClassInfo::Of<TTemplateKindElement, TGjsjElement_MbLr>(std::string(Info.className));
    return info;
  }
  const ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }
  std::string GetDescription() const override { return std::string(Info.description); }
};

inline constexpr TemplateKindInfo kZuKind{"TGjsjElement_Zu", "柱"};
inline constexpr TemplateKindInfo kQLKind{"TGjsjElement_QL", "圈梁"};
inline constexpr TemplateKindInfo kLLiaKind{"TGjsjElement_LLia", "平法梁、连梁"};
inline constexpr TemplateKindInfo kQiKind{"TGjsjElement_Qi", "剪力墙"};
inline constexpr TemplateKindInfo kBanKind{"TGjsjElement_Ban", "板"};
inline constexpr TemplateKindInfo kJcKind{"TGjsjElement_Jc", "基础"};
inline constexpr TemplateKindInfo kJskKind{"TGjsjElement_Jsk", "集水坑"};
inline constexpr TemplateKindInfo kZgKind{"TGjsjElement_Zg", "桩"};
inline constexpr TemplateKindInfo kLtKind{"TGjsjElement_Lt", "楼梯"};
inline constexpr TemplateKindInfo kScKind{"TGjsjElement_Sc", "缩尺配筋"};
inline constexpr TemplateKindInfo kYLiaKind{"TGjsjElement_YLia", "其他"};

using TGjsjElement_Zu = TTemplateKindElement<kZuKind>;
using TGjsjElement_QL = TTemplateKindElement<kQLKind>;
using TGjsjElement_LLia = TTemplateKindElement<kLLiaKind>;
using TGjsjElement_Qi = TTemplateKindElement<kQiKind>;
using TGjsjElement_Ban = TTemplateKindElement<kBanKind>;
using TGjsjElement_Jc = TTemplateKindElement<kJcKind>;
using TGjsjElement_Jsk = TTemplateKindElement<kJskKind>;
using TGjsjElement_Zg = TTemplateKindElement<kZgKind>;
using TGjsjElement_Lt = TTemplateKindElement<kLtKind>;
using TGjsjElement_Sc = TTemplateKindElement<kScKind>;
using TGjsjElement_YLia = TTemplateKindElement<kYLiaKind>;

// A beam span: its template's script runs in the environment of the beam
// being calculated (no environment of its own, the beam stays current).
class TGjsjElement_LiaPj : public TGjsjElement_MbLr {
  VORNAK_CLASS(TGjsjElement_LiaPj)
 public:
  explicit TGjsjElement_LiaPj(TRvPersistent* owner = nullptr);
  std::string GetDescription() const override;
  void Calculate(CalcNode* node) override;
};

// A stirrup layout of the project's layout library.
class TGjsjElement_GjPj : public TCustomGjsjElement {
  VORNAK_CLASS(TGjsjElement_GjPj)
 public:
  explicit TGjsjElement_GjPj(TRvPersistent* owner = nullptr);
  ~TGjsjElement_GjPj() override;
  std::string GetDescription() const override;
  // Runs the private template's script in the environment of the component
  // being calculated (计算箍筋配筋 has written the layout's values there).
  void Calculate(CalcNode* node) override;
  // A painting failure frees the private template; the next look-up makes a
  // new one.
  void Paint(Canvas& canvas, TDocView& view, const LogicalRect& clip) override;

 protected:
  TCustomMbSpace* LookupTemplate() const override { return private_.get(); }
  // Makes the private copy of the built-in template 箍筋配筋 once the
  // system library is loaded, and shows the entered values on it.
  TCustomMbSpace* FindTemplate() override;
  std::string MissingTemplateText() const override;

 private:
  std::unique_ptr<TCustomMbSpace> private_;  // the private template; owned
};

}  // namespace vornak
