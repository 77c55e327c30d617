// 4.12 ABERLIC: the opening of each process the month brings (10), its
// batches (11), items (12), items per batch (13), quotes (14) and budget
// resources (16).
// Unlike 2019: only the processes whose purchase was released; the budget
// resources those of the released processes of the period, whatever their
// kind of purchase or ratification.
#include "generators/2018/Registros2018.h"
#include "generators/2018/TdmGera2018.h"
#include "generators/common/arquivos/AM/ABERLIC/AberturaComAdesoes.h"

namespace ABERLIC_2018_ {

void GeraAM_ABERLIC(TModuloGerador& modulo)
{
    auto& dm = dynamic_cast<TdmGera2018&>(modulo);
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    const QString periodo = LICITACOES_2018_::Do_Mes();
    dm.Abrir_Consulta(AberturaLicitacao::Sql_Processos(periodo), dm.CdsAux, LICITACOES_2018_::Valores(dm));
    AberturaComAdesoes::Abrir_Detalhes(dm, periodo);
    AberturaLicitacao::Abrir_Previstas(dm, LICITACOES_2018_::Do_Mes(QStringLiteral("CL"), false));
    AberturaComAdesoes::Escrever(dm, dm.listaItensRemessa);
    dm.CdsAux.setIndexFieldNames(QString());
    dm.Fechar_Arquivo();
}

} // namespace ABERLIC_2018_
