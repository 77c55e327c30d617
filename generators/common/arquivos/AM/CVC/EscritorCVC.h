#pragma once
// 5.27 CVC as the years write it: the entity's fleet. Vehicles and equipment
// registered or sent in the month (10), what each consumed through
// requisitions (20), the school routes of the month (30), the plate changes
// the audit log recorded (40) and the write-offs (50). Each year passes the
// tables of the fields of records 10 and 50, as its layout lists them, and
// says where a write-off is entered.
#include "generators/common/formato/TTextoAno.h"
#include "generators/common/perfil/TRegraLida.h"
#include "generators/common/formato/TCampo.h"
#include "generators/common/motor/TMotorGerador.h"

#include <QString>
#include <functional>
#include <vector>

class TClientDataSet;
class TModuloGerador;

namespace EscritorCVC {

// CdsAux's current row, a vehicle, with the values its checks read.
struct TValoresVeiculo {
    TModuloGerador& dm;
    QString tipo, subtipo, marca, modelo, placa, chassi, renavam, serie, situacao;
    // The owner's document: a hired vehicle's only.
    QString tipoDocumento, nroDocumento;
    QString deslocamento;
};
// CdsAux5's current row, a write-off.
struct TValoresBaixa {
    TModuloGerador& dm;
    QString veiculo, tipoBaixa;
};

// Record 10.
namespace Campos10 {
QString tipo(const TValoresVeiculo& v);
QString orgao(const TValoresVeiculo& v);
QString veiculo(const TValoresVeiculo& v);
QString tipoVeiculo(const TValoresVeiculo& v);
QString subtipo(const TValoresVeiculo& v);
QString descricao(const TValoresVeiculo& v);
QString marca(const TValoresVeiculo& v);
QString modelo(const TValoresVeiculo& v);
QString ano(const TValoresVeiculo& v);
QString placa(const TValoresVeiculo& v);
QString chassi(const TValoresVeiculo& v);
QString renavam(const TValoresVeiculo& v);
QString serie(const TValoresVeiculo& v);
QString situacao(const TValoresVeiculo& v);
QString tipoDocumento(const TValoresVeiculo& v);
QString nroDocumento(const TValoresVeiculo& v);
// A foreign supplier's name, whatever the vehicle's situation.
QString nomeEstrangeiro(const TValoresVeiculo& v);
QString deslocamento(const TValoresVeiculo& v);
} // namespace Campos10

// Record 50.
namespace Campos50 {
QString tipo(const TValoresBaixa& v);
QString orgao(const TValoresBaixa& v);
QString veiculo(const TValoresBaixa& v);
QString constante(const TValoresBaixa& v);
QString tipoBaixa(const TValoresBaixa& v);
// Only for the write-off of kind 99.
QString descricao(const TValoresBaixa& v);
QString data(const TValoresBaixa& v);
} // namespace Campos50

// The records' fields as a year's layout lists them.
struct TTabelas {
    TTabelaCampos<TValoresVeiculo> registro10{};
    TTabelaCampos<TValoresBaixa> registro50{};
};
// The tables described for the comparison of years, in the file's order.
std::vector<TTabelaRegistro> Descrever(const TTabelas& tabelas);

struct TAno {
    TTabelas tabelas{};
    // Where a write-off is entered: the advice of its checks.
    TTextoAno ondeBaixa;
    // The year's own check of CdsAux5's current row (vehicle code `veiculo`)
    // before its record 50.
    std::function<void(TClientDataSet& baixa, const QString& veiculo)> baixa{};
};

void Gerar(TModuloGerador& dm, const TAno& ano);

// The check of the years that write the write-off's date: its absence
// logged with the advice `onde`.
std::function<void(TClientDataSet& baixa, const QString& veiculo)> VerificarDataBaixa(TModuloGerador& dm,
                                                                                      const QString& onde);

// The active vehicles record 10 sends, as a condition on the vehicle `v`
// followed by " AND ", with the values it binds added to `valores`: those
// registered in the period and not yet sent, or sent in it.
QString Registrados_Ou_Enviados(const TModuloGerador& dm, TMotorGerador::TValores& valores);

// What else a year's file differs in: the active vehicles of its record 10,
// and who is told the owner's code of every vehicle of record 10 (an empty
// one too).
struct TRegrasCVC {
    QString (*veiculos10)(const TModuloGerador& dm, TMotorGerador::TValores& valores) = &Registrados_Ou_Enviados;
    std::function<void(const QString& codif)> proprietario;
};
void Gerar(TModuloGerador& dm, const TAno& ano, const TRegrasCVC& regras);

// The rules `ano` and `regras` bind, for the rule ledger.
std::vector<TRegraLida> Regras(const TAno& ano, const TRegrasCVC& regras = {});

} // namespace EscritorCVC
