// 5.35 AOP: the annulments of payment orders of the budget expense and the
// returned advances (10), what each annulled per commitment and liquidation
// (11), their documents (12) and the withholdings reversed (13).
// Unlike 2024: record 11's CO code of an unpaid commitment of earlier years
// comes from the commitment's source in the earlier layout's code, and the
// code of records 11 to 13 is the annulment's number, not each record 11's
// own. As in
// 2024, the amounts of records 10 and 12 are not compared and the advice for
// an annulment without its annulled order does not quote its justification.
#include "generators/2023/Registros2023.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/2023/am/Pagamentos2023.h"
#include "generators/common/arquivos/AM/AOP/AOP.h"

namespace AOP_2023_ {

using Escritores::TAnulado;

QString co(const TAnulado& a) { return Pagamentos_2023_::CO(*a.dm, a.fonte, a.restos, a.fonteAnterior, a.co); }

const TTabelaCampos<TAnulado>& campos11()
{
    static const TTabelaCampos<TAnulado> t = Pagamentos_2023_::Trocar_Campo(Escritores::Campos_AOP11(), "codCO", &co);
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("AOP"), QStringLiteral("11"), campos11())};
}

// Every record 11 of an annulment, and its records 12 and 13, carry the
// annulment's number.
const Escritores::TRegrasAOP& regras()
{
    static const Escritores::TRegrasAOP r{.conferirTotais = false,
                                          .resolverComJustificativa = false,
                                          .registro11 = &campos11(),
                                          .codigo = [](int anulacao, int) { return QString::number(anulacao); }};
    return r;
}

std::vector<TRegraLida> Regras() { return Escritores::Regras_AOP(regras()); }

} // namespace AOP_2023_

void TdmGera2023::GeraAM_AOP() { Escritores::GeraAM_AOP(*this, AOP_2023_::regras()); }
