#pragma once
// What the works detail file (CADOBRAS) of the years shares: the selections
// of the month's inspectors and situations, the works code, the inspector,
// situation and stoppage records with their checks, and the measurement
// record's fields and checks. Each year passes the table of record 10's
// fields, as its layout lists them, and reads its measurements and saves
// their documents its own way.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"
#include "generators/common/perfil/TRegraLida.h"

#include <QString>
#include <functional>
#include <vector>

namespace CadastroObras {

// CdsAux's current row, an inspector who began on a works, with the works
// code and the number of the inspector's register in its council.
struct TValoresFiscal {
    TModuloGerador& dm;
    QString codObra, registro;
};

// Record 10.
namespace Campos10 {
QString tipo(const TValoresFiscal& v);
QString orgao(const TValoresFiscal& v);
QString obra(const TValoresFiscal& v);
QString tipoResponsavel(const TValoresFiscal& v);
QString tipoPessoa(const TValoresFiscal& v);
QString cpf(const TValoresFiscal& v);
// The contractor's name when it is a foreign supplier.
QString nomeEstrangeiro(const TValoresFiscal& v);
QString tipoRegistro(const TValoresFiscal& v);
// The selection has no council description: only a council of type 3
// would carry one.
QString conselho(const TValoresFiscal& v);
QString registro(const TValoresFiscal& v);
QString art(const TValoresFiscal& v);
QString inicio(const TValoresFiscal& v);
QString vinculo(const TValoresFiscal& v);
} // namespace Campos10

extern const char* const kMedicao;
// The works and contract columns every selection carries for the works code.
extern const char* const kColunasObra;

// The works code of a contract from the year the profile names on: the
// contract's number and year (`prefixo`) before the works' court number.
QString Prefixo_E_Obra(const QString& prefixo, const QString& obra);
// An empty date of the activity's start, the situation, the stoppage or the
// measurement: its error (caption, the works' number, where to fix it)
// logged as every check's.
void Erro_De_Data(TModuloGerador& dm, const char* legenda, const QString& obra, const char* resolver);
// Only a measurement of kind 9 keeps the kind's description.
bool Descricao_Do_Tipo_9(const QString& tipo);

// What a year's file adds to the records both years share.
struct TAno {
    // Record 10's fields as the year's layout lists them.
    TTabelaCampos<TValoresFiscal> registro10{};
    // The year's works code of a contract from the profile's year on.
    QString (*codigoComContrato)(const QString& prefixo, const QString& obra) = &Prefixo_E_Obra;
    // The council's description checked before its kind (else after), and
    // the stoppage's justification checked.
    bool conselhoAntesDoTipo = false;
    bool verificaJustificativa = false;
    // What the year does of an empty date of the activity's start, the
    // situation, the stoppage or the measurement (the measured period's are
    // always logged).
    void (*dataVazia)(TModuloGerador& dm, const char* legenda, const QString& obra,
                      const char* resolver) = &Erro_De_Data;
    // Whether a measurement of the kind (trimmed) keeps the kind's
    // description.
    bool (*comDescricaoDoTipo)(const QString& tipo) = &Descricao_Do_Tipo_9;
    // The stoppage's justification is the selection's JUSTIFICATIVA (else
    // its reason, MOTIVO).
    bool justificativaPropria = false;
};

// Record 10 of the layouts whose CPF follows the kind of responsible, with
// no kind of person before it.
const TTabelaCampos<TValoresFiscal>& Registro10_Sem_Tipo_Pessoa();

// The tables described for the comparison of years.
std::vector<TTabelaRegistro> Descrever(const TAno& ano);
// The rules `ano` binds, for the rule ledger (its field table is none).
std::vector<TRegraLida> Regras(const TAno& ano);

// The run's entity and month (:EMPRESA, :INICIO, :FIM).
TModuloGerador::TValores Valores(const TModuloGerador& dm);

// The works code the court knows for the current row of `cds`.
QString Codigo_Obra(const TModuloGerador& dm, TClientDataSet& cds, const TAno& ano);

// Opens the file, writes records 10 (CdsAux) and 20/21 (CdsAux1) and counts
// them; false when the file is not to be written.
bool Gravar_Fiscais_E_Situacoes(TModuloGerador& dm, const TAno& ano);
// The same from the year's own selections of the inspectors and the
// situations (parameters those of Valores).
bool Gravar_Fiscais_E_Situacoes(TModuloGerador& dm, const TAno& ano, const QString& sqlFiscais,
                                const QString& sqlSituacoes);

// The month's measurements of the entity's works (:EMPRESA, :INICIO, :FIM)
// with the columns of the shared record and `colunas` (each after a comma);
// `semContrato`: a works without contract gives its measurements too.
QString Sql_Medicoes(const QString& colunas, bool semContrato);
// The rule a year's measurements bind, for the rule ledger.
TRegraLida Regra_Medicoes(bool semContrato);

// Records 30 from the selection `sql` on CdsAux3, each by `gravar` with its
// works code and counted; then the empty-file record when the file has no
// line at all. The file stays open.
void Gravar_Medicoes(TModuloGerador& dm, const QString& sql, const TAno& ano,
                     const std::function<void(const QString& codObra)>& gravar);

// Record 30 of the current row of `cds` after its checks; the caller adds
// what its year writes after the measured value.
QString Linha_Medicao(TModuloGerador& dm, TClientDataSet& cds, const QString& codObra, const TAno& ano);

// Record 30 of CdsAux3's current row, then its photo: a measurement of a
// kind that carries one (neither 2 nor 9) without the photo's extension is
// logged, one with it goes to `salvar` (kind and sequence as read, the
// trimmed extension, the blob ARQDIGITAL).
using TSalvarFoto = std::function<void(const QString& tipoMedicao, const QString& seqMedicao, const QString& extensao,
                                       const TField& foto)>;
void Gravar_Medicao_Com_Foto(TModuloGerador& dm, const QString& codObra, const TAno& ano, const TSalvarFoto& salvar);

// A measurement's photo into PathDOCS under the court's name (body, works
// code, kind, sequence, extension). One without bytes saves nothing and
// removes an older photo of the name (Remover_Documento), though never one
// another measurement saved in this run; one of a name another measurement
// of the file has saved is not saved but logged.
void Salvar_Foto_Medicao(TModuloGerador& dm, const QString& codigoSicom, const QString& codObra,
                         const QString& tipoMedicao, const QString& seqMedicao, const QString& extensao,
                         const TField& foto);

// The layouts whose works are read by their sequence number and whose
// inspectors by their code, without the contract: the works code is the
// works' own (its court number, else its number and year).
namespace PorSequencial {
// The month's inspectors, situations and measurements of the entity's works
// (parameters those of Valores), each group in works code order.
QString Sql_Fiscais();
QString Sql_Situacoes();
QString Sql_Medicoes();
// A measurement's photo with its works code, the rest as TSalvarFoto.
using TSalvarFotoObra = std::function<void(const QString& codObra, const QString& tipoMedicao,
                                           const QString& seqMedicao, const QString& extensao, const TField& foto)>;
// The whole file: records 10, 20/21 and 30 with their photos, then closed;
// the situations from `sqlSituacoes` when given (the columns of
// Sql_Situacoes).
void GeraOBRA_CADOBRAS(TModuloGerador& dm, const TAno& ano, const TSalvarFotoObra& salvar,
                       const QString& sqlSituacoes = QString());
} // namespace PorSequencial

} // namespace CadastroObras
