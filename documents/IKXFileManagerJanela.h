#pragma once
#include <QString>

// What the store's hooks may change in its browser window and in a file row
// of it, so that the rules need no widget.
class IKXFileManagerJanela {
public:
    virtual ~IKXFileManagerJanela() = default;
    virtual void SetCarregarArquivosVisivel(bool Visivel) = 0;
};

class IKXFileManagerFrameArquivo {
public:
    virtual ~IKXFileManagerFrameArquivo() = default;
    // The delete cross of the row, with its hint (hints switched on for it).
    virtual void SetExcluirVisivel(bool Visivel, const QString& Dica) = 0;
    virtual bool ExcluirVisivel() const = 0;
};
