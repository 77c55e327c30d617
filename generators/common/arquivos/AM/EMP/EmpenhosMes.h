#pragma once
// The month's commitments file (EMP) as the layout years share it: its
// look-ups and selections, the rules every year applies to a commitment's
// record 10, its records 11 and 20 and the checks of record 30. Each year's
// writer keeps its own lines of records 10, 12 and 30 and says what its
// selections add.
#include "generators/common/modulo/TModuloGerador.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class TClientDataSet;

namespace EmpenhosMes {

struct TOrdenador {
    QDate inicio, fim;
    QString codlo, cpf;
};

struct TLicitacao {
    QString execucaoObra, artigoInciso;
};

struct TContrato {
    QString nro1, nro2, unidade;
};

// What every commitment's record 10 looks up, read once per file, and the
// window's box that keeps the procurement numbers out.
struct TConsultas {
    std::vector<TOrdenador> ordenadores;
    std::map<QString, TLicitacao> licitacoes;
    std::map<QString, TContrato> contratos;
    bool semLicitacao = false;
};

struct TEmpenho;

// What a layout year states otherwise in the rules all years share; the
// defaults are the newer years'.
struct TRegras {
    QString titulo = QStringLiteral("5.15 EMP - Detalhamento dos Empenhos do Mês");
    // The characters of the description the selection keeps before cleaning.
    int especificacao = 2000;
    // Where the amendment sequence stands in TERMO (first character 1).
    int inicioTermo = 3;
    int tamanhoTermo = 3;
    // The procurement kind of a commitment without a process, and field 29's
    // code and width.
    QString semLicitacao = QStringLiteral("99");
    QString codigoLicitacao = QStringLiteral("TF");
    int tamanhoLicitacao = 2;
    // The kinds whose process number and year are written; empty: every kind
    // but the one without a process.
    QStringList comProcesso{};
    // The process without modality: the caption's words around the process
    // number and the description.
    QString modalidadeProcesso = QStringLiteral(" Proc. Licit. ");
    QString modalidadeFim = QStringLiteral(" sem tipo de modalidade informada");
    QString modalidadeDescricao = QStringLiteral("Sem Modalidade Informada");
    // A year's check of CdsAux1's current row, a source of the commitment,
    // before its record 11.
    std::function<void(const TEmpenho&, const QString& fonte)> fonte11{};
};

// The commitment of CdsAux's current row with the values record 10 writes,
// and the key its records 11 and 12 are found by.
struct TEmpenho {
    QString unidade, unidadeCompleta, numero, numeroPad, data, chave;
    QString especificacao, termo;
    // The kinds of agreement; the number the agreement has whatever its kind.
    QString despConvenio, despConge, numeroConvenio;
    QString nroConvenio, dataConvenio, nroConge, dataConge;
    QString cpf, licitacao, tipoProcesso, nroProcesso, anoProcesso, orgaoResp, unidResp;
    QString despContrato, unidContrato, nroContrato, anoContrato;
};

// A date for the DS code: nothing for a null date.
QString Data(TClientDataSet& cds, const char* nome);

// The rules up to the agreements: the description, the amendment term, the
// pension fund's commitment type (logged with the year's advice
// `resolverRPPS`) and the agreement or congener agreement written.
TEmpenho Ler_Empenho(TModuloGerador& dm, const QString& resolverRPPS, const TRegras& regras = TRegras());
// The rest: the authorising officer, the procurement kind and its process,
// the contract and the procurement's responsible organ and unit, each
// check logged.
void Completar_Empenho(TModuloGerador& dm, const TConsultas& consultas, TEmpenho& e,
                       const TRegras& regras = TRegras());
// Record 10 up to the congener agreement's number, and from the
// procurement kind to the authorising officer.
QString Campos_Empenho(TModuloGerador& dm, const TEmpenho& e);
QString Campos_Licitacao(const TEmpenho& e, const TRegras& regras = TRegras());

// Record 12 of CdsAux2's current row, a creditor of the commitment, up to
// the document's number.
QString Campos_Credor(TModuloGerador& dm, const TEmpenho& e);

// The late link of CdsAux4's current row: its checks logged, record 30 up
// to the congener agreement's number.
QString Campos_Vinculo(TModuloGerador& dm);

// What a year's file adds to the shared selections, and its own records.
struct TAno {
    TRegras regras{};
    // The commitments' further columns (name, expression over d, dd, cv ...),
    // grouped as the others.
    std::vector<std::pair<QString, QString>> colunas10;
    // The creditors' columns after the document's number, and their order.
    QString colunas12;
    QString ordem12;
    // A further column of the late links' contract half and agreement half
    // (both or neither).
    QString contrato30, convenio30;
    std::function<TEmpenho(const TConsultas&)> registro10;
    // CdsAux2's current row, a creditor of the commitment.
    std::function<void(const TEmpenho&)> registro12;
    // CdsAux4's current row.
    std::function<void()> registro30;
};

// The years that group the commitments also by agreement, modality, public
// call, article, price registration, classification and creditor, and list
// the creditors with their code by document number.
void Agrupar_Por_Credor(TAno& ano);
// Record 30 of CdsAux4's current row ending with the congener agreement's date.
QString Linha_Vinculo(TModuloGerador& dm);

// 5.15 EMP: the file opened, the checks of the classifications, the
// earlier exercises' databases and the look-ups, the selections, then each
// commitment with its sources and creditors, the reinforcements and the
// late links; "99;" when nothing was written.
void Gerar(TModuloGerador& dm, const TAno& ano);

} // namespace EmpenhosMes
