#pragma once
// The generator windows' last choices (GAVROPARAM.ini, section GAVRO), shared
// by every layout year's window under the same keys. Read when a window
// shows, written at every start of a run; a missing file or key, or a value
// that is no integer where one is expected, gives the default.
#include <QString>

struct TParametrosGerador {
    int MUNICIPIO = -1;
    QString CAMINHO;
    QString ENTIDADE;
    int MES = -1;
    // ACOMPANHAMENTO MENSAL.
    int TIPODOC = 2;
    int TIPOLRF = -1;
    bool CHLICITACAO = false;
    QString TAMANHO_EMP = QStringLiteral("0");
    QString TAMANHO_LIQ = QStringLiteral("0");
    QString SEQ_REMESSA_MES = QStringLiteral("1");
    QString SEQ_REMESSA_CADBAS = QStringLiteral("1");
    QString LINK_EDITAL;

    // In the configuration folder (Pasta_Configuracao), as spelled there.
    static QString Arquivo();
    static TParametrosGerador Ler(const QString& arquivo = Arquivo());
    // Raises when the file cannot be written.
    void Gravar(const QString& arquivo = Arquivo()) const;
};
