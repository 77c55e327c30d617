// 4.44 CONGE: the agreements the entity grants (10), their amendments (20),
// the instalments paid in the month (30), the rendering of accounts recorded
// in the month, last exercise's database first (40), and the administrative
// measures started in the month (50); the sponsor and the beneficiary go to
// the persons file.
// Unlike 2021: record 30 is one per commitment and liquidation of the
// instalment and carries the beneficiary's default bank account itself (no
// record 31, no transfer code), its checks under "(30)"; its deadline for
// rendering accounts is the payment's date plus 30 days.
#include "generators/2020/TdmGera2020.h"

#include "generators/common/arquivos/AM/CONGE/ConveniosConcedidosContrapartidaPropria.h"

std::vector<TRegraLida> CONGE_2020_::Regras()
{
    return ConveniosConcedidos::Regras(ConveniosConcedidos::Registros_Contrapartida_Propria<TdmGera2020>());
}

void TdmGera2020::GeraAM_CONGE()
{
    namespace C = ConveniosConcedidos;
    if (!Abrir_Arquivo())
        return;
    const C::TRegistros r = C::Registros_Do_Ano(*this, C::Registros_Contrapartida_Propria<TdmGera2020>());
    C::Gravar_Instrumentos(*this, r);
    C::Gravar_Repasses_Com_Conta(*this, *this);
    C::Gravar_Prestacoes_E_Medidas(*this, r);
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
