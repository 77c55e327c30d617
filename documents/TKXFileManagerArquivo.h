#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>

class TDataSet;

// A stored file of the attachment store (a row of GR_ARQUIVOS) with its bytes.
// An invalid date is the store's "no date".
class TKXFileManagerArquivo {
public:
    qint64 Id = 0;
    qint64 PastaId = 0;
    qint64 PastaPaiId = 0;
    QString ContentType;
    QByteArray Conteudo;
    QString Nome;
    QString Descricao;
    int Tamanho = 0;
    QString Download = QStringLiteral("S");
    QString Altera = QStringLiteral("S");
    QString LoginAlteracao;
    QDateTime DataAlteracao;
    QString LoginInclusao;
    QDateTime DataInclusao;
    QString Exclui = QStringLiteral("S");

    // True for the invalid date and for the day count 0 (1899-12-30 00:00).
    static bool DataVazia(const QDateTime& d);

    // Copies the columns the dataset has; the others keep their value.
    void LoadFromDataSet(const TDataSet& DataSet);
    // Writes every column into the current row (insert or edit state).
    void SaveToDataSet(TDataSet& DataSet) const;
    // Name, size, bytes, MIME type and description of a disk file; a path
    // that does not exist changes nothing.
    void LoadFromFile(const QString& CaminhoArquivo);
};
