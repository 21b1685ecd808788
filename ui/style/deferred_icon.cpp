/*
 * Wraps a loading function in a QIcon whose engine runs that function only when the icon is first
 * painted, sized or asked for pixmaps. DeferredIcon puts the function in a Loader held by a
 * shared_ptr and hands it to a DeferredIconEngine. Each engine method that needs pictures or sizes
 * goes through Loader::Loaded, which fills the optional on its first call and then forwards to the
 * kept icon. Clones made when QIcon detaches share the same Loader, so the function runs once
 * across copies.
 */
#include "ui/style/deferred_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <memory>
#include <optional>
#include <utility>

namespace myrtavo {
namespace {

// Copies of the engine (QIcon detaches by cloning) share the one loaded icon.
struct Loader {
    std::function<QIcon()> load;
    std::optional<QIcon> icon;

    // The first call runs load and keeps its result, and later calls return the kept icon. If load
    // throws, icon stays empty and the next call tries again.
    const QIcon& Loaded() {
        if (!icon) icon = load();
        return *icon;
    }
};

class DeferredIconEngine : public QIconEngine {
  public:
    explicit DeferredIconEngine(std::shared_ptr<Loader> loader) : loader_(std::move(loader)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        loader_->Loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return loader_->Loaded().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // Uses the loaded icon's pixmap overload that takes a device pixel ratio, so the scale Qt
        // passes reaches the loaded icon.
        return loader_->Loaded().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return loader_->Loaded().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return loader_->Loaded().availableSizes(mode, state);
    }
    // Reports a non-null icon without calling Loaded, so asking whether the icon is null never
    // triggers the load.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("myrtavo-deferred"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(loader_); }

  private:
    std::shared_ptr<Loader> loader_;
};

}  // namespace

QIcon DeferredIcon(std::function<QIcon()> load) {
    return QIcon(new DeferredIconEngine(std::make_shared<Loader>(Loader{std::move(load), {}})));
}

}  // namespace myrtavo
