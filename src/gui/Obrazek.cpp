#include "gui/Obrazek.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSysInfo>
#include <cstring>
#include <memory>
#include <png.h>
#include <vector>

namespace Obrazek {

namespace {

std::unique_ptr<QImageReader> czytnik(const QString& sciezka) {
    auto r = std::make_unique<QImageReader>(sciezka, QFileInfo(sciezka).suffix().toLower().toLatin1());
    r->setAutoDetectImageFormat(false);
    return r;
}

bool png(const QString& sciezka) {
    return QFileInfo(sciezka).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
}

struct Zrodlo {
    const QByteArray& bajty;
    qsizetype pozycja = 0;
};

void czytajBajty(png_structp p, png_bytep cel, size_t ile) {
    auto* z = static_cast<Zrodlo*>(png_get_io_ptr(p));
    if (ile > static_cast<size_t>(z->bajty.size() - z->pozycja)) {
        png_error(p, "ucięty plik");
    }
    std::memcpy(cel, z->bajty.constData() + z->pozycja, ile);
    z->pozycja += static_cast<qsizetype>(ile);
}

// Błąd pliku wraca do dekoduj() bez wypisywania czegokolwiek; ostrzeżenia nic nie zmieniają.
[[noreturn]] void blad(png_structp p, png_const_charp) {
    png_longjmp(p, 1);
}
void ostrzezenie(png_structp, png_const_charp) {}

// Po setjmp żadnych obiektów z destruktorem: obraz i wiersze należą do wywołującego.
bool dekoduj(png_structp p, png_infop info, Zrodlo& zrodlo, QImage& obraz, std::vector<png_bytep>& wiersze) {
    if (setjmp(png_jmpbuf(p))) {
        return false;
    }
    png_set_read_fn(p, &zrodlo, czytajBajty);
    png_read_info(p, info);
    // Każdy rodzaj PNG do 8-bitowego ARGB32 (słowo 0xAARRGGBB w kolejności bajtów procesora), bez
    // poprawki gamma, tak jak czyta go Qt.
    png_set_expand(p);
    png_set_strip_16(p);
    png_set_gray_to_rgb(p);
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        png_set_bgr(p);
        png_set_add_alpha(p, 0xff, PNG_FILLER_AFTER);
    } else {
        png_set_add_alpha(p, 0xff, PNG_FILLER_BEFORE);
        png_set_swap_alpha(p);
    }
    png_set_interlace_handling(p);
    png_read_update_info(p, info);
    obraz = QImage(static_cast<int>(png_get_image_width(p, info)), static_cast<int>(png_get_image_height(p, info)),
                   QImage::Format_ARGB32);
    if (obraz.isNull()) {
        return false;
    }
    wiersze.resize(static_cast<size_t>(obraz.height()));
    for (int y = 0; y < obraz.height(); ++y) {
        wiersze[static_cast<size_t>(y)] = obraz.scanLine(y);
    }
    png_read_image(p, wiersze.data());
    png_read_end(p, nullptr);
    return true;
}

// PNG wprost z libpng (Qt i tak ją ładuje): czytnik obrazków Qt przy pierwszym użyciu przegląda
// metadane wszystkich wtyczek formatów, co przy starcie kosztuje więcej niż samo logo.
QImage czytajPng(const QString& sciezka) {
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bajty = plik.readAll();
    png_structp p = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, blad, ostrzezenie);
    if (!p) {
        return {};
    }
    png_infop info = png_create_info_struct(p);
    Zrodlo zrodlo{bajty};
    QImage obraz;
    std::vector<png_bytep> wiersze;
    const bool dobrze = info && dekoduj(p, info, zrodlo, obraz, wiersze);
    png_destroy_read_struct(&p, info ? &info : nullptr, nullptr);
    return dobrze ? obraz : QImage();
}

} // namespace

QPixmap wczytaj(const QString& sciezka) {
    return QPixmap::fromImage(png(sciezka) ? czytajPng(sciezka) : czytnik(sciezka)->read());
}

bool czytelny(const QString& sciezka) {
    return czytnik(sciezka)->canRead();
}

} // namespace Obrazek
