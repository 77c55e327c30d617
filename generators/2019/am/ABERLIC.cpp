// 4.12 ABERLIC: the opening of each process the month brings (10), its
// batches (11), items (12), items per batch (13), quotes (14) and budget
// resources (16).
// Unlike 2020: record 10 without the kind of registration nor the notice's
// year; the processes that came by adhesion too, none brought by its
// rectification; the works regime of object nature 1 only; no adjudication
// by the lowest global price; the kind of procurement checked, and of the
// dates' order only the opening after the notice, told without the dates;
// the resources written for every process; the body and unit from the exercise of ratification
// however far back.
#include "generators/2019/Registros2019.h"
#include "generators/2019/TdmGera2019.h"
#include "generators/common/arquivos/AM/ABERLIC/AberturaComAdesoes.h"

namespace ABERLIC_2019_ {

void GeraAM_ABERLIC(TModuloGerador& modulo)
{
    auto& dm = dynamic_cast<TdmGera2019&>(modulo);
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    const QString periodo = RESPONSAVEL_2019_::Sql_Do_Mes();
    dm.Abrir_Consulta(AberturaLicitacao::Sql_Processos(periodo), dm.CdsAux, dm.Valores_Licitacoes_Mes());
    AberturaComAdesoes::Abrir_Detalhes(dm, periodo);
    AberturaLicitacao::Abrir_Previstas(dm, periodo);
    AberturaComAdesoes::Escrever(dm, dm.listaItensRemessa);
    dm.CdsAux.setIndexFieldNames(QString());
    dm.Fechar_Arquivo();
}

} // namespace ABERLIC_2019_
