#pragma once
// What the opening file ABERLIC writes alike in every year that sends it: the
// flow over the submission's publication package, record 10 with its checks,
// the notice documents and the detail records 11 to 20. Each year gives its
// differences as data (TRegras).
#include "generators/common/perfil/TRegraLida.h"
#include "generators/common/formato/TTextoAno.h"
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

#include <QDate>
#include <QString>
#include <memory>
#include <optional>

namespace Abertura {

// The values a process's record 10 worked out, which its documents and
// detail records repeat.
struct TProcesso {
    QString pkCadlic, numlic, processoKwim;
    QString orgao, unidade, unidadeConsorcio, exercicio, nroProcesso;
    QString naturezaObjeto, criterioAdjudicacao;
};

// The values of a record 10 to 14 of the file, each record filling its own; a
// year's table names them with Membro.
struct TValores {
    QString registro{}, tipoCadastro{}, lei{}, orgao{}, unidade{}, unidadeConsorcio{}, exercicio{}, processo{};
    // Record 10: the phase order as the process has it (its first character).
    QString motivo{}, modalidade{}, natureza{}, fases{}, dataAbertura{}, nroEdital{}, exercicioEdital{},
        dataPublicacao{}, link{}, dataPncp{}, linkPncp{}, dataRecebimento{}, dataEnvelopes{}, criterioJulgamento{},
        disputa{}, naturezaObjeto{}, objeto{}, orcamentoSigiloso{}, valor{}, origem{}, outraOrigem{},
        nroConvidado{}, prazoTipo{}, prazo{}, formaPagamento{}, criterioAceitabilidade{}, criterioAdjudicacao{},
        outroCriterio{}, porLote{}, microempresa{}, email{};
    // Records 11 to 14.
    QString lote{}, dscLote{}, codItem{}, nroItem{}, dataCotacao{}, valorUnitario{}, quantidade{}, valorMinimo{};
};
using TTabela = TTabelaCampos<TValores>;
// A blank phase order written as the first (judgement before qualification).
QString Fases_Ou_Primeira(const TValores& v);
// Records 11 to 14 as every year that sends the file in its own package
// writes them.
const TTabela& kRegistro11();
const TTabela& kRegistro12();
const TTabela& kRegistro13();
const TTabela& kRegistro14();

// The municipality's range test of a coordinate: the range text when
// `valor` lies outside it, none inside (the checks' connections kept in
// `mantidas`).
using TForaDoIntervalo = std::optional<QString> (*)(const QString& ibge, const QString& valor, bool latitude,
                                                    std::shared_ptr<void>& mantidas);

// A year's differences in the opening file. The adhesion rule is the
// profile's (caronasDesde) and a coordinate's range is the municipality's
// (IntervaloCoordenada::Fora) in every year that writes the file.
struct TRegras {
    // Records 20 of the opening file: the works rows (its own dataset).
    TClientDataSet* obras = nullptr;
    // SQL over CADLIC CL: the year's own conditions of the record-10
    // selection, each opening with AND; empty, none.
    TSqlAno condicoes10{};
    // Where the link check sends the user; none: not checked.
    TTextoAno ondeLink{};
    // The year's record 10.
    const TTabela* registro10 = nullptr;
    // The registration type of CdsAux's process, its control row current.
    QString (*tipoCadastro)(TModuloGerador& dm, TClientDataSet& cds) = nullptr;
    // The process's documents after its record 10, of its registration type
    // and rectification date (Documentos, or the year's own), `ultimo` the
    // last process exported.
    void (*documentos)(TModuloGerador& dm, const TProcesso& p, const QString& tipoCadastro, const QDate& dtRetif,
                       QString& ultimo) = nullptr;
};

// SQL over CADLIC CL: the judgement criterion, dispute mode, object nature
// and object of record 10, each followed by ", ".
inline constexpr const char* kCriterioJulgamento =
    "CASE WHEN CL.DISCR7 LIKE '%MAIOR PRECO%' THEN '4' "
    "WHEN CL.DISCR7 LIKE '%TECNICA E PRECO%' THEN '3' "
    "WHEN CL.DISCR7 LIKE '%MELHOR TECNICA%' THEN '2' "
    "ELSE '1' END AS CRITERIOJULGAMENTO, "
    "CL.MODO_DISPUTA_PE, COALESCE(CL.ESPECIETCE, '2') AS NATUREZAOBJETO, CL.DISCR AS OBJETO, ";

// SQL over CADLIC CL: the execution term, payment, acceptance and
// adjudication columns of record 10, each followed by ", ".
inline constexpr const char* kPrazoCriterios =
    "CL.PRAZOEXTP, CL.PRAZOEX AS PRAZOEXECUCAO, CL.DISCR9 AS FORMAPAGAMENTO, "
    "CL.DISCR7 AS CRITERIOACEITABILIDADE, "
    "CASE WHEN CL.DISCR7 LIKE '%MAIOR DESCONTO%' THEN '1' "
    "WHEN CL.DISCR7 LIKE '%MENOR ACRESCIMO%' THEN '2' "
    "WHEN CL.DISCR7 LIKE '%MENOR PRECO GLOBAL%' AND COALESCE(CL.ESPECIETCE, '2') = '1' THEN '4' "
    "ELSE '3' END AS CRITERIOADJUDICACAO, ";

// The checks of CdsAux's record 10, logged before it is written.
void Verificar_Registro_10(TModuloGerador& dm, const TRegras& r);

// The whole file.
void Gera(TModuloGerador& dm, const TRegras& r, QString& ultimoDocumento, std::shared_ptr<void>& verificacoes);
// The rules `r` binds, for the rule ledger (its dataset, table and hooks
// are none).
std::vector<TRegraLida> Regras(const TRegras& r);

// The detail selections, opened before the process loop, and one process's
// records; the registration checks' connections stay in `verificacoes`.
void Abrir_Detalhes(TModuloGerador& dm, const QString& carona, TClientDataSet& obras);
void Gravar_Detalhes(TModuloGerador& dm, const TProcesso& p, TClientDataSet& obras,
                     std::shared_ptr<void>& verificacoes, TForaDoIntervalo foraDoIntervalo);

// The notice of the process (type 5: the one dated on `dtRetif`) and, for
// works, its draft contract, budget sheet, schedule, BDI composition and
// site photo, once per process (`ultimo`); nothing for a rectification (2).
// A missing one is logged, the site photo excepted.
void Documentos(TModuloGerador& dm, const TProcesso& p, const QString& tipoCadastro, const QDate& dtRetif,
                QString& ultimo);
// A document's name after its prefix: the municipality, body and unit, the
// exercise and the process number.
QString Nome_Documento(TModuloGerador& dm, const TProcesso& p);

} // namespace Abertura
