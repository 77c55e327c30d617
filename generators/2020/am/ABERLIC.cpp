// 4.12 ABERLIC: the opening of each process the month brings (10), its
// batches (11), items (12), items per batch (13), quotes (14) and budget
// resources (16).
// Unlike 2021: the batches (11, 13 and the batch of 14) of every process
// with batches; the resources from the amounts each process foresees per
// budget card (CADPRO_FICHA_PREVISTA), none left out for its amount, and no
// rows of items without allocation; the body and unit replaced together
// when either is missing; a documents' date after the month told without
// the process, and no check of the kind of procurement; the missing
// resources' advice points at the items' card classification.
#include "generators/2020/Registros2020.h"
#include "generators/2020/TdmGera2020.h"
#include "generators/common/arquivos/AM/ABERLIC/AberturaLicitacao.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/Homologados.h"

#include "core/Funcoes.h"

namespace ABERLIC_2020_ {

using namespace AberturaLicitacao;
using CamposCds::campo;

void Abrir_Detalhes(TModuloGerador& dm)
{
    Abrir_Lotes(dm, QString());
    Abrir_Itens(dm);
    Abrir_Itens_Dos_Lotes(dm, QString());
    Abrir_Cotacoes(dm, QLatin1String(kLote));
    Abrir_Previstas(dm);
}

// The budget resources of a process that commits the budget.
void Registros16(Processo& p, const TTabela16& k16)
{
    if (!p.com16())
        return;
    bool algum = false;
    Linhas_Processo(p.dm.CdsAux6, p.chave, [&] {
        algum = true;
        p.registro16(k16);
    });
    if (!algum)
        p.erro(QStringLiteral("FICHA DA DESPESA"), QStringLiteral("NÃO INFORMADO. Processo: ") + p.processoKwim,
               QStringLiteral("INFORMAR EM COMPRAS >> LICITAÇÕES >> FASES DA LICITAÇÃO >> ITENS >> BOTÃO "
                              "\"CLASSIF. FICHAS\""));
}

void Escrever(TModuloGerador& dm, QStringList& itens)
{
    const TTabelas t = Tabelas_Processo12();
    TClientDataSet& CdsAux = dm.CdsAux;
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, CdsAux.RecordCount(), false);
    if (CdsAux.IsEmpty()) {
        dm.Gravar_Arquivo_Vazio();
        return;
    }
    CdsAux.setIndexFieldNames(QStringLiteral("NROPROCESSOLICITATORIO"));
    for (CdsAux.First(); !CdsAux.Eof(); dm.Proximo_Registro()) {
        Processo p{dm, itens};
        p.inicio10();
        const TModuloGerador::TResponsavelEdital r = Homologados::Ambos(dm, CdsAux);
        p.orgao = r.orgao;
        p.unidade = r.unidade;
        Verificar_Ate_Diario_Oficial_Mes(dm, false);
        Verificar_Veiculo_1(dm);
        Verificar_Datas_10(dm);
        p.registro10(*t.registro10);
        Linhas_Processo(dm.CdsAux1, p.chave, [&] { p.registro11(*t.registro11); });
        Linhas_Processo(dm.CdsAux2, p.chave, [&] { p.registro12(*t.registro12); });
        Linhas_Processo(dm.CdsAux3, p.chave, [&] { p.registro13(*t.registro13); });
        Linhas_Processo(dm.CdsAux4, p.chave, [&] { p.registro14(*t.registro14); });
        Registros16(p, *t.registro16);
    }
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever_Processo12();
}

} // namespace ABERLIC_2020_

void TdmGera2020::GeraAM_ABERLIC()
{
    using namespace ABERLIC_2020_;
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    {
        const TBasesAnteriores bases(*this);
        Abrir_Consulta(Sql_Processos(), CdsAux, Valores_Licitacoes_Mes());
        Abrir_Detalhes(*this);
        Escrever(*this, listaItensRemessa);
    }
    Fechar_Arquivo();
}
