#include "gui/Obrazek.h"

#include <QFileInfo>
#include <QImageReader>
#include <memory>

namespace Obrazek {

namespace {

std::unique_ptr<QImageReader> czytnik(const QString& sciezka) {
    auto r = std::make_unique<QImageReader>(sciezka, QFileInfo(sciezka).suffix().toLower().toLatin1());
    r->setAutoDetectImageFormat(false);
    return r;
}

} // namespace

QPixmap wczytaj(const QString& sciezka) {
    return QPixmap::fromImage(czytnik(sciezka)->read());
}

bool czytelny(const QString& sciezka) {
    return czytnik(sciezka)->canRead();
}

} // namespace Obrazek
