#pragma once
// The generator windows' last choices (GAVROPARAM.ini, section GAVRO), shared
// by every layout year's window under the same keys, each year with its own
// set of keys (its profile lists them). Read when a window shows, written at
// every start of a run; a missing file or key, or a value that is no integer
// where one is expected, gives the key's default.
#include <QString>
#include <QVariant>
#include <map>
#include <vector>

enum class TChaveEscolha {
    MUNICIPIO,
    CAMINHO,
    ENTIDADE,
    MES,
    TIPODOC,
    TIPOLRF,
    CHLICITACAO,
    TAMANHO_EMP,
    TAMANHO_LIQ,
    SEQ_REMESSA_MES,
    GERAR_CTRL_NOVO,
    SEQ_REMESSA_CADBAS,
    LINK_EDITAL,
};

class TParametrosGerador {
public:
    // How a key is stored: an index or a number, a text, "1"/"0".
    enum class TTipo { Inteiro, Texto, Logico };

    static QString Nome(TChaveEscolha chave);
    static TTipo Tipo(TChaveEscolha chave);
    // The value when the key is missing (an int, a QString or a bool).
    static QVariant Padrao(TChaveEscolha chave);

    // The key's value: read, set, or its default.
    QVariant valor(TChaveEscolha chave) const;
    void definir(TChaveEscolha chave, const QVariant& valor) { m_valores[chave] = valor; }

    // In the configuration folder (Pasta_Configuracao), as spelled there.
    static QString Arquivo();
    // The keys given, in their order.
    static TParametrosGerador Ler(const std::vector<TChaveEscolha>& chaves, const QString& arquivo = Arquivo());
    // Raises when the file cannot be written.
    void Gravar(const std::vector<TChaveEscolha>& chaves, const QString& arquivo = Arquivo()) const;

private:
    std::map<TChaveEscolha, QVariant> m_valores;
};
