// 4.12 ABERLIC: the opening of each process the month brings (10), its
// batches (11), items (12), items per batch (13), quotes (14) and budget
// resources (16), then the items left without allocation.
// Unlike 2022: record 10 of 34 fields (no law, the modality in one
// character, no reserved fields), the process number in 12 characters, the
// batches (11, 13 and the batch of 14) only of the processes judged by
// batch, the first medium's publication and name warned of, the items
// without allocation of every modality whatever their acceptance.
#include "generators/2021/Registros2021.h"
#include "generators/2021/TdmGera2021.h"
#include "generators/common/arquivos/AM/ABERLIC/AberturaLicitacao.h"

namespace ABERLIC_2021_ {

using namespace AberturaLicitacao;

// A process judged by batch: the global criterion and every item in a
// batch, as record 10 reports it (over CADLIC CL).
QString Por_Lote()
{
    return QStringLiteral(" CL.DISCR7 LIKE '%GLOBAL%' AND NOT EXISTS (SELECT 1 FROM CADPROLIC PR "
                          "WHERE PR.FK_CADLIC = CL.PK_CADLIC AND PR.LOTELIC IS NULL ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("PR")) + QStringLiteral(") ");
}

void Abrir_Detalhes(TModuloGerador& dm)
{
    Abrir_Lotes(dm, Por_Lote() + QStringLiteral("AND"));
    Abrir_Itens(dm);
    Abrir_Itens_Dos_Lotes(dm, Por_Lote() + QStringLiteral("AND"));
    // The batch of a quote only of a process by batch.
    Abrir_Cotacoes(dm, QStringLiteral("CASE WHEN") + Por_Lote() + QStringLiteral("THEN ") + QLatin1String(kLote)
                           + QStringLiteral(" END"));
    Abrir_Alocacoes(dm);
    Abrir_Sem_Alocacao(dm, QStringLiteral(" COALESCE(CL.REGISTROPRECO, 'N') = 'N' AND") + Dos_Saldos());
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever_Processo12();
}

} // namespace ABERLIC_2021_

void TdmGera2021::GeraAM_ABERLIC()
{
    using namespace ABERLIC_2021_;
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    {
        const TBasesAnteriores bases(*this);
        Abrir_Consulta(Sql_Processos(), CdsAux, Valores_Licitacoes_Mes());
        Abrir_Detalhes(*this);
        Escrever_Processos(*this, listaItensRemessa, Tabelas_Processo12(), [&] {
            Verificar_Ate_Diario_Oficial_10(*this);
            Verificar_Veiculo_1(*this);
            Verificar_Datas_10(*this);
        });
    }
    Fechar_Arquivo();
}
