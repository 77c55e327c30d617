// 4.43 CONGE: the agreements the entity grants (10) and their amendments
// (20); the sponsor and the beneficiary go to the persons file.
// Unlike 2019: no instalments paid (30), renderings of accounts (40) nor
// administrative measures (50); the empty-file record when the month has
// neither agreements nor amendments.
#include "generators/2018/Registros2018.h"
#include "generators/2018/TdmGera2018.h"

#include "generators/common/arquivos/AM/CONGE/ConveniosConcedidosContrapartidaPropria.h"

#include <algorithm>
#include <iterator>

std::vector<TTabelaRegistro> CONGE_2018_::Tabelas()
{
    std::vector<TTabelaRegistro> t;
    const std::vector<TTabelaRegistro> todas = ConveniosConcedidos::Descrever_Contrapartida_Propria();
    std::copy_if(todas.begin(), todas.end(), std::back_inserter(t), [](const TTabelaRegistro& r) {
        return r.registro == QLatin1String("10") || r.registro == QLatin1String("20");
    });
    return t;
}

std::vector<TRegraLida> CONGE_2018_::Regras()
{
    return ConveniosConcedidos::Regras(ConveniosConcedidos::Registros_Contrapartida_Propria<TdmGera2018>());
}

void TdmGera2018::GeraAM_CONGE()
{
    namespace C = ConveniosConcedidos;
    if (!Abrir_Arquivo())
        return;
    C::Gravar_Instrumentos(*this, C::Registros_Do_Ano(*this, C::Registros_Contrapartida_Propria<TdmGera2018>()));
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
