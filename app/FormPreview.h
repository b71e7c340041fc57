#pragma once
// The preview: a composed 640 x 480 wallpaper in a borderless window with a yellow frame,
// closed by releasing any mouse button over it (or by Escape).

#include <QDialog>
#include <QImage>

class TFormPreview : public QDialog {
    Q_OBJECT
public:
    explicit TFormPreview(QWidget *owner);
    ~TFormPreview() override;

    // The picture to show; owned by the caller, neither copied nor freed here.
    void setBitmap(const QImage *bitmap);
    void Shape1MouseUp(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    const QImage *bitmap_ = nullptr;
};

extern TFormPreview *FormPreview;
