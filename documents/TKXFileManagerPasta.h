#pragma once
#include <QDateTime>
#include <QString>

class TDataSet;

// A folder of the attachment store (a row of GR_PASTAS).
class TKXFileManagerPasta {
public:
    qint64 Id = 0;
    QString Descricao;
    qint64 CadastroId = 0;
    QString Raiz;
    QString Altera;
    QString Exclui;
    QString Abre;
    QString Cria;
    QString Upload;
    QString LoginInclusao;
    QDateTime DataInclusao;
    QString LoginAlteracao;
    QDateTime DataAlteracao;
    int TamanhoArquivo = 0;

    // Columns the dataset lacks keep their value; a missing right reads "N".
    void LoadFormDataSet(const TDataSet& DataSet);
    void SaveToDate(TDataSet&) {}
};
