#pragma once
// One court file being written. In the plain form, lines are written in
// WIN1252 (the database's code page); after closing, the engine converts the
// file to ISO-8859-1 with Converter_ISO88591, which also ends every line with
// CR LF, when the year's profile says so. Opened for ISO-8859-1 (the year's
// profile says so), the file gets those very bytes as it is written: no
// second pass over the file. Either form reaches the disk in blocks and at
// closing, and whatever was written reaches it when the writer stops (an
// error, a cancel: the writer closed or destroyed), so a run that stops
// midway leaves every line written so far in the file; only a killed process
// loses the last block, and its files never make a package.
//
// The order at closing: Esvaziar (only when the permission rule empties a
// file with errors), Fechar, Converter_ISO88591 (plain form only),
// TextoTamanho for the file list.
//
// The bytes written also feed the file's deflate on a worker thread
// (TCompressaoEmFluxo), so the package finds the file already compressed.
//
// Input/output failures raise EInOutError naming the path and the system's
// reason; a file that could not be written, emptied or closed whole is
// removed, so that nothing cut short stays under its name to be packed or
// sent. Text the code page cannot hold raises EEncodingError: a C1 control
// too, which either code page would otherwise carry as a raw byte.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringView>
#include <functional>
#include <memory>

class TCompressaoEmFluxo;

class TArquivoCSV {
public:
    TArquivoCSV();
    // Closes an open file (no conversion).
    ~TArquivoCSV();
    TArquivoCSV(const TArquivoCSV&) = delete;
    TArquivoCSV& operator=(const TArquivoCSV&) = delete;

    // Deletes an existing file of that path and creates it empty. A file
    // still open is closed first. With `iso88591` the file is written as
    // Converter_ISO88591 would deliver it. `mostrado` is the path the
    // messages of this file name (its final place when it is written
    // elsewhere first); the path itself when empty.
    void Abrir(const QString& caminho, bool iso88591 = false, const QString& mostrado = QString());
    bool Aberto() const { return m_arquivo.isOpen(); }
    QString Caminho() const { return m_arquivo.fileName(); }
    // Whether anything was written since opening (or emptying), buffered or not.
    bool TemConteudo() const { return m_gravados > 0; }
    // The lines of what was written since opening (or emptying) as a reader
    // of the file counts them: each CR, each LF not after a CR, and a last
    // line without its end. Once closed, the lines of the file on disk.
    qint64 Linhas() const { return m_linhas + (m_linhaAberta ? 1 : 0); }

    // Writes one line: every ";" that directly follows another ";" gets one
    // blank before it (an empty field is one blank), then CR LF when
    // `fimDeLinha` is set.
    void GravarLinha(QStringView linha, bool fimDeLinha);
    // The record of a file without records: "99;" and CR LF.
    void GravarArquivoVazio();
    // Truncates the open file to nothing (a file with errors its user may not send).
    void Esvaziar();
    // Closes the file; nothing when it is not open.
    void Fechar();

    // Whether a court file can hold `c`, one UTF-16 unit (a surrogate never):
    // ISO-8859-1's characters but its C1 controls, which the court refuses,
    // and the 27 characters TabelaLatin1 writes plainly. These are CP1252's
    // characters too, without the five bytes CP1252 leaves undefined (81 8D
    // 8F 90 9D, read back as C1 controls), so both code pages take the same.
    static bool Caractere_Gravavel(char16_t c);
    // The first unit of `texto` from `de` on that is not a plain letter
    // (0x80 or above), its size when none: every line is tested before it
    // is written, four units at a time.
    static qsizetype Primeiro_Nao_Ascii(QStringView texto, qsizetype de = 0);

    // The blank rule of GravarLinha on its own: "10;;X;" gives "10; ;X;";
    // a ";" at the very beginning gets no blank.
    static QString AplicarBrancos(QStringView linha);

    // Re-encodes a closed file to ISO-8859-1: read line by line as WIN1252
    // (UTF-8 or UTF-16 when it starts with their byte-order mark), written to
    // the path with its extension changed to ".tmp" through the fixed table of
    // TabelaLatin1, every line followed by CR LF; then the original is deleted
    // and the temporary file takes its name. When the original cannot be
    // deleted: EInOutError "Não foi possível substituir o arquivo original."
    // and the ".tmp" stays beside it. A character neither code page holds
    // raises EEncodingError and leaves the original untouched.
    // `apagar` deletes the original (QFile::remove unless given; tests make it fail).
    static void Converter_ISO88591(const QString& caminho,
                                   const std::function<bool(const QString&)>& apagar = {});
    // The path with its extension changed to ".tmp" ("X/EMP.CSV" gives "X/EMP.tmp").
    static QString CaminhoTemporario(const QString& caminho);

    // The size for the file list: bytes / 1024 with three decimals, decimal
    // comma, no grouping ("0,005" for 5 bytes); "1" when the file is not found.
    static QString TextoTamanho(const QString& caminho);

private:
    void grava(const QByteArray& bytes);
    // The plain form's line ends in bytes written as they are.
    void contaLinhas(QByteArrayView bytes);
    bool gravaCp1252(QStringView linha, bool fimDeLinha);
    // ISO-8859-1 form: the bytes with their line ends made CR LF, into the buffer.
    void acumula(QByteArrayView bytes);
    void acumulaAscii(QStringView linha, bool fimDeLinha);
    // The buffer to the file; false when the disk refused it.
    bool descarrega();
    void gravaBloco();
    // A file that did not reach the disk whole: closed, removed with its
    // deflate, and EInOutError with `mensagem` filled with the path and the
    // system's reason.
    [[noreturn]] void abandona(const QString& mensagem);
    // The written bytes to the file's deflate, in pieces of a useful size.
    void entregaLinha(const QByteArray& bytes);
    // The plain form's piece to the file, then to the deflate.
    void gravaLote();
    void entregaBuffer();

    QFile m_arquivo;
    QString m_mostrado;
    bool m_iso = false;
    QByteArray m_buffer;
    std::unique_ptr<TCompressaoEmFluxo> m_fluxo;
    // The plain form's lines not yet on disk nor handed to the deflate; the
    // ISO-8859-1 form's bytes of the buffer already handed to it.
    QByteArray m_lote;
    qsizetype m_entregues = 0;
    qint64 m_gravados = 0;
    // The last byte was a CR (a LF after it is its pair), a line has begun
    // and not ended, the line ends so far (in the ISO-8859-1 form, those of
    // the file as delivered).
    bool m_depoisDeCR = false;
    bool m_linhaAberta = false;
    qint64 m_linhas = 0;
};
