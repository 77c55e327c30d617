// 4.44 CONGE: the agreements the entity grants (10), their amendments (20),
// the instalments paid in the month, each with the beneficiary's default
// bank account (30), the renderings of accounts recorded in the month (40)
// and the administrative measures started in the month (50); the sponsor,
// the beneficiary and the account's holder go to the persons file.
// Unlike 2020: the renderings of accounts are those of this exercise's
// database alone (the previous exercise's database is not read).
#include "generators/2019/TdmGera2019.h"

#include "generators/common/arquivos/AM/CONGE/ConveniosConcedidosContrapartidaPropria.h"

std::vector<TRegraLida> CONGE_2019_::Regras()
{
    return ConveniosConcedidos::Regras(ConveniosConcedidos::Registros_Contrapartida_Propria<TdmGera2019>());
}

void TdmGera2019::GeraAM_CONGE()
{
    namespace C = ConveniosConcedidos;
    if (!Abrir_Arquivo())
        return;
    const C::TRegistros r = C::Registros_Do_Ano(*this, C::Registros_Contrapartida_Propria<TdmGera2019>());
    C::Gravar_Instrumentos(*this, r);
    C::Gravar_Repasses_Com_Conta(*this, *this);
    C::Gravar_Prestacoes_Do_Exercicio(*this, r);
    C::Gravar_Medidas(*this, r);
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
