#pragma once
// The program's push button and check box: a glossy bar with quarter-sphere ends, shaded by
// shadeShape and drawn with a one-pixel black text shadow. A QAbstractButton, so that keyboard
// focus, assistive tools (role, name, check state, press) and `clicked` work as for any button;
// the painting and the mouse handling are its own.

#include "controls/Image.h"
#include "controls/Shading.h"

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QString>

#include <memory>

class SButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(int Bevel READ GetBevel WRITE SetBevel)
    Q_PROPERTY(int SphereHeight READ GetSphereHeight WRITE SetSphereHeight)
    Q_PROPERTY(int Color READ GetColor WRITE SetColor)
    Q_PROPERTY(int LColor READ GetLColor WRITE SetLColor)
    Q_PROPERTY(double Ambient READ GetAmbient WRITE SetAmbient)
    Q_PROPERTY(double Mirror READ GetMirror WRITE SetMirror)
    Q_PROPERTY(double Phong READ GetPhong WRITE SetPhong)
    Q_PROPERTY(bool IsButton READ GetIsButton WRITE SetIsButton)
    Q_PROPERTY(bool IsCheckBox READ GetIsCheckBox WRITE SetIsCheckBox)
    Q_PROPERTY(bool Checked READ GetChecked WRITE SetChecked)
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(QColor fontColor READ fontColor WRITE setFontColor)

public:
    // Declared defaults: the value for which a stored form omits the property.
    static constexpr int declaredDefaultBevel = 0;
    static constexpr int declaredDefaultSphereHeight = 0;
    static constexpr TColor declaredDefaultColor = 14443620;
    static constexpr TColor declaredDefaultLColor = 16777215;
    static constexpr float declaredDefaultAmbient = 0.0f;
    static constexpr float declaredDefaultMirror = 0.0f;
    static constexpr float declaredDefaultPhong = 10.0f;
    static constexpr bool declaredDefaultIsButton = true;
    static constexpr bool declaredDefaultIsCheckBox = false;
    static constexpr bool declaredDefaultChecked = true;

    // A form keeps a property only when it differs from its declared default, which for some is
    // not the initial value: Bevel 9 is always kept, Checked true never (Qt 6's moc takes no
    // STORED function, so the form writers ask these).
    bool isBevelStored() const { return GetBevel() != declaredDefaultBevel; }
    bool isSphereHeightStored() const { return GetSphereHeight() != declaredDefaultSphereHeight; }
    bool isColorStored() const { return GetColor() != declaredDefaultColor; }
    bool isLColorStored() const { return GetLColor() != declaredDefaultLColor; }
    bool isAmbientStored() const { return GetAmbient() != declaredDefaultAmbient; }
    bool isMirrorStored() const { return GetMirror() != declaredDefaultMirror; }
    bool isPhongStored() const { return GetPhong() != declaredDefaultPhong; }
    bool isIsButtonStored() const { return GetIsButton() != declaredDefaultIsButton; }
    bool isIsCheckBoxStored() const { return GetIsCheckBox() != declaredDefaultIsCheckBox; }
    bool isCheckedStored() const { return GetChecked() != declaredDefaultChecked; }

    // Horizontal places of a check box's mark and caption.
    static constexpr int markLeft = 16;
    static constexpr int checkCaptionLeft = 36;

    explicit SButton(QWidget *parent = nullptr);
    ~SButton() override;

    int GetBevel() const { return shading.bevelMinusOne + 1; }
    void SetBevel(int value);
    int GetSphereHeight() const { return shading.sphereHeight; }
    void SetSphereHeight(int value);
    TColor GetColor() const { return shading.color; }
    void SetColor(TColor value);
    TColor GetLColor() const { return shading.lightColor; }
    void SetLColor(TColor value);
    float GetAmbient() const { return shading.ambient; }
    void SetAmbient(float value);
    float GetMirror() const { return shading.mirror; }
    void SetMirror(float value);
    float GetPhong() const { return static_cast<float>(shading.phong); }
    void SetPhong(float value); // truncated toward zero
    bool GetIsButton() const { return isButton; }
    void SetIsButton(bool value); // stores only: no rebuild, no repaint
    bool GetIsCheckBox() const { return isCheckBox; }
    void SetIsCheckBox(bool value);
    bool GetChecked() const { return checked; }
    void SetChecked(bool value);

    // The caption is the button's text (QAbstractButton::text), which assistive tools read.
    QString caption() const { return text(); }
    void setCaption(const QString &text);
    // The colour of the caption and the mark (the shadow is always black).
    QColor fontColor() const { return textColor; }
    void setFontColor(const QColor &color);

    // What a check box shows while not checked: the cross, or an empty box where a cross beside
    // the caption would read as "marked".
    enum class OffMark { Cross, EmptyBox };
    OffMark offMark() const { return offMark_; }
    void setOffMark(OffMark mark);

    // Rebuilds the face and asks for a repaint. Call it after writing `checked` directly.
    // It hides QWidget::update(); the rectangle overloads stay available and only repaint.
    void update();
    using QAbstractButton::update;

    // Rebuilds the window shape, the shaded sphere and the face from the size and the shading.
    void buildPad();

    // Read access for tests and tools.
    const Image *pad() const { return padImage.get(); }
    const Image *sphere() const { return sphereImage.get(); }
    // The face at the screen's device pixels, or null at scale 1, where the pad is drawn.
    const Image *devicePad() const { return deviceFace.get(); }
    const ShadingParams &shadingParams() const { return shading; }
    bool isPressed() const { return pressed; }
    // The mark's font: the caption font's size plus 8 points, regular.
    QFont markFont() const;

    // Written directly by the windows (the stretch check box), followed by update(). A check box
    // shows it to assistive tools as its check state.
    bool checked = false;

    // QAbstractButton::clicked is OnClick: the left button released over the control after a
    // left press on it, or Space released / Enter pressed while it has the focus. Raised after
    // the control has moved back and inverted `checked`, so a handler may close or delete it.

signals:
    // Double click (OnDblClick). Raised on the second press, before that press moves the control.
    void doubleClicked();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    // Space (pressed and released) and Enter click like the left mouse button.
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // A press or toggle through QAbstractButton (an assistive tool's action, click(), toggle(),
    // setChecked()) reaches `checked` here.
    void nextCheckState() override;
    void checkStateSet() override;

private:
    void press();
    void release();
    void keyboardClick();
    // Copies `checked` into QAbstractButton's check state, which assistive tools read.
    void mirrorCheckState();
    bool showsFocusCue() const;
    void drawFocusCue(QPainter &painter);
    void drawTextPair(QPainter &painter, int left, int flags, const QString &text);
    void drawEmptyBox(QPainter &painter);
    void buildDeviceFace(qreal ratio);

    bool isButton = true;
    bool isCheckBox = false;
    bool pressed = false;
    bool leftPressed = false; // a left press began on this control: its release may click
    bool keyPressed = false;  // Space is held on this control: its release clicks
    bool mirroring = false;   // mirrorCheckState is writing QAbstractButton's state
    ShadingParams shading;
    std::unique_ptr<Image> padImage;
    std::unique_ptr<Image> sphereImage;
    std::unique_ptr<Image> deviceFace;
    qreal faceRatio = 1.0; // the device pixel ratio the face was built for
    QImage padView;        // what paint draws: the pad, or the device face with its ratio
    QColor textColor = Qt::black;
    OffMark offMark_ = OffMark::Cross;
};
