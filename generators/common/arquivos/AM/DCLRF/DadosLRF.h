#pragma once
// The complementary LRF data file (DCLRF) as the years write it alike, from
// the documents the LRF windows keep: the month's data (10) with their
// corrective measures (11), the credit operations in December (20) and the
// month's publications of the budget execution (30) and fiscal management
// (40) reports. A year passes the tables of its records 10 and 30/40, as
// its layout lists them, its own checks of a publication and the module its
// advice names.
#include "generators/common/perfil/TRegraLida.h"
#include "generators/common/formato/TTextoAno.h"
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

#include <QString>
#include <functional>
#include <vector>

namespace DadosLRF {

// The month's first row of DADOSLRF.XML; `meta` is the goal flag in a
// bimester's month, else empty.
struct TValoresDados {
    TModuloGerador& dm;
    TClientDataSet& dados;
    QString meta;
};
// A row of PUBLICLRF.XML: record 30 for the RREO, 40 for the RGF.
struct TValoresPublicacao {
    TModuloGerador& dm;
    TClientDataSet& publicacao;
    QString registro;
    bool publicado = false;
};

// Record 10: the amounts by their column in the document.
namespace Campos10 {
QString tipo(const TValoresDados& v);
QString orgao(const TValoresDados& v);
QString passReconhecidos(const TValoresDados& v);
QString concInterna(const TValoresDados& v);
QString concExterna(const TValoresDados& v);
QString contrInterna(const TValoresDados& v);
QString contrExterna(const TValoresDados& v);
QString medidasCorretivas(const TValoresDados& v);
QString recAlienInv(const TValoresDados& v);
QString dotIniContr(const TValoresDados& v);
QString dotAtuContr(const TValoresDados& v);
QString empContr(const TValoresDados& v);
QString dotIniInst(const TValoresDados& v);
QString dotAtuInst(const TValoresDados& v);
QString empInst(const TValoresDados& v);
QString liqContr(const TValoresDados& v);
QString liqInst(const TValoresDados& v);
QString RPNPContr(const TValoresDados& v);
QString RPNPInst(const TValoresDados& v);
QString aproprDeposJudic(const TValoresDados& v);
QString ajustesRPPS(const TValoresDados& v);
QString vlVariacaoDC(const TValoresDados& v);
QString outrosAjustes(const TValoresDados& v);
QString metaCumprida(const TValoresDados& v);
// Only in January, else 0.
QString recurNaoAplic(const TValoresDados& v);
} // namespace Campos10

// Records 30 and 40: what follows "published" only for a published row.
namespace CamposPublicacao {
QString tipo(const TValoresPublicacao& v);
QString publicado(const TValoresPublicacao& v);
QString data(const TValoresPublicacao& v);
QString local(const TValoresPublicacao& v);
QString periodo(const TValoresPublicacao& v);
QString exercicio(const TValoresPublicacao& v);
QString link(const TValoresPublicacao& v);
} // namespace CamposPublicacao

// The first row of OPERCRED_LRF.XML in December; the details of a "yes"
// only under it.
struct TValoresOperacoes {
    TModuloGerador& dm;
    TClientDataSet& operacoes;
    bool contratou = false;
    bool vedadas = false;
};

// Record 20: the credit operations' questionnaire.
namespace Campos20 {
QString tipo(const TValoresOperacoes& v);
QString contOpCredito(const TValoresOperacoes& v);
QString institFinanc(const TValoresOperacoes& v);
QString descricao(const TValoresOperacoes& v);
QString opCredVedadas(const TValoresOperacoes& v);
QString captacaoAntec(const TValoresOperacoes& v);
QString recebimentoAntec(const TValoresOperacoes& v);
QString assuncaoDireta(const TValoresOperacoes& v);
QString assuncaoObrig(const TValoresOperacoes& v);
} // namespace Campos20

// Record 20 with the financial institution after the first answer, as the
// layouts that take it list it.
const TTabelaCampos<TValoresOperacoes>& Registro20_Com_Instituicao();

// The records' fields as a year's layout lists them; records 30 and 40
// share theirs.
struct TTabelas {
    TTabelaCampos<TValoresDados> registro10{};
    TTabelaCampos<TValoresPublicacao> publicacao{};
    TTabelaCampos<TValoresOperacoes> registro20 = Registro20_Com_Instituicao();
};
std::vector<TTabelaRegistro> Descrever(const TTabelas& tabelas);

// Records 11: the month's corrective measures of DADOSLRF_MEDIDAS.XML.
void Gravar_Medidas(TModuloGerador& dm, const QString& mes);

struct TAno {
    // The suite's module where the LRF data are entered.
    TTextoAno modulo;
    TTabelas tabelas{};
    // The year's own checks of a publication, after the shared ones.
    std::function<void(TClientDataSet& publicacao, bool publicado)> publicacao{};
    // Whether a store without PUBLICLRF.XML logs the month's publications
    // as missing.
    bool avisaSemPublicacoes = true;
    // The corrective measures of a month whose goal was not met, after
    // record 10; none for a layout whose record 10 carries them.
    std::function<void(TModuloGerador& dm, const QString& mes)> medidas = &Gravar_Medidas;
};
// The rules `ano` binds, for the rule ledger (its tables and hooks are none).
std::vector<TRegraLida> Regras(const TAno& ano);

// Record 10 with the revenue from the sale of assets after the corrective
// measures, and records 30/40 without a link to the publication, as the
// layouts of the years that take it list them.
const TTabelas& Tabelas_Com_Alienacao();
// The same with the liabilities recognised (passReconhecidos) after the
// body's code in record 10.
const TTabelas& Tabelas_Com_Passivos();
// The same, record 20 without the financial institution.
const TTabelas& Tabelas_Com_Passivos_Sem_Instituicao();
// Record 10 with the liabilities recognised, without the initial
// appropriations nor the pension fund's adjustments, with the resources not
// applied (in January only); record 20 without the financial institution.
const TTabelas& Tabelas_Com_Nao_Aplicados();

// The file's records for the entity's body type after Abrir_Arquivo: only
// the city hall (02) has records 10 to 20, the chamber (01) too has the
// publications, every other type "99;". The year's writer then clears the
// filters and closes the file.
void Gravar(TModuloGerador& dm, const TAno& ano);
// The whole file, opened, written as Gravar, its filters cleared and
// closed: the writer of a year whose file has only the shared records.
void Gerar(TModuloGerador& dm, const TAno& ano);
// The same records without the empty file's "99;", for a year that writes
// records of its own after them; `Contador` counts them.
void Gravar_Registros(TModuloGerador& dm, const TAno& ano);

// Record 50 after the other records, for the city hall and the chamber: the
// month's personnel expenses not executed in the budget, each counted in
// `Contador`, their nature and justification checked; the advice names
// `modulo`.
void Gravar_Despesas_Nao_Executadas(TModuloGerador& dm, const QString& modulo);

// The document's rows (the store's data folder), or false when the store
// has no such document.
bool Carregar(TClientDataSet& cds, const char* documento);
// The rows of the month, by a filter on the document's month column.
void Do_Mes(TClientDataSet& cds, const char* coluna, const QString& mes);

// An amount of the document's row with two decimals; an absent one is 0.
QString Valor(TClientDataSet& cds, const char* nome);

// A published row's missing field `oque` ("DATA", "LOCAL" ...), logged under
// record 30 for both reports.
void Falta_Publicacao(TModuloGerador& dm, const QString& modulo, bool vazio, const char* oque);

} // namespace DadosLRF
