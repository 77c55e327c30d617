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
#include "generators/common/modulo/AberturaLicitacao.h"
#include "generators/common/modulo/CamposCds.h"

namespace ABERLIC_2021_ {

using namespace AberturaLicitacao;
using CamposCds::campo;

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

// The first medium's publication and its name, between the gazette's
// checks and the dates'.
void Verificar_Veiculo_1(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux;
    const QString processo = campo(cds, "NROPROCESSO_KWIM");
    const QString publicacoes = QStringLiteral("MÓDULO COMPRAS > LICITAÇÕES > FASES DA LICITAÇÃO > PUBLICAÇÕES");
    if (campo(cds, "DTPUBLICACAOEDITALVEICULO1").trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("DATA DE PUBLICAÇÃO DO EDITAL NO VEÍCULO DE DIVULGAÇÃO 1"),
                       QStringLiteral("NÃO INFORMADO. Processo: ") + processo, publicacoes, true});
    if (campo(cds, "VEICULO1PUBLICACAO").trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("NOME DO VEÍCULO DE DIVULGAÇÃO 1"),
                       QStringLiteral("NÃO INFORMADO. Processo: ") + processo, publicacoes, true});
}

const TTabela& k10()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::tipoCadastro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 12, .valor = Membro<&TValores::processo>},
        {.nome = "codModalidadeLicitacao", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::modalidade>},
        {.nome = "nroEdital", .tipo = u"ST", .tamanho = 10, .valor = Membro<&TValores::nroEdital>},
        {.nome = "exercicioEdital", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicioEdital>},
        {.nome = "naturezaProcedimento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::natureza>},
        {.nome = "dtAbertura", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataAbertura>},
        {.nome = "dtEditalConvite", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataEditalConvite>},
        {.nome = "dtPublicacaoEditalDO", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataDiarioOficial>},
        {.nome = "dtPublicacaoEditalVeiculo1", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataVeiculo1>},
        {.nome = "veiculo1Publicacao", .tipo = u"ST", .tamanho = 50, .valor = Membro<&TValores::veiculo1>},
        {.nome = "dtPublicacaoEditalVeiculo2", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataVeiculo2>},
        {.nome = "veiculo2Publicacao", .tipo = u"ST", .tamanho = 50, .valor = Membro<&TValores::veiculo2>},
        {.nome = "dtRecebimentoDoc", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataRecebimento>},
        {.nome = "criterioJulgamento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::criterioJulgamento>},
        {.nome = "naturezaObjeto", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::naturezaObjeto>},
        {.nome = "objeto", .tipo = u"ST", .tamanho = 500, .valor = Membro<&TValores::objeto>},
        {.nome = "regimeExecucaoObras", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::regime>},
        {.nome = "nroConvidado", .tipo = u"ST", .tamanho = 3, .valor = Membro<&TValores::nroConvidado>},
        {.nome = "clausulaProrrogacao", .tipo = u"ST", .tamanho = 250, .valor = nullptr},
        {.nome = "unidadeMedidaPrazoExecucao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::prazoTipo>},
        {.nome = "prazoExecucao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::prazo>},
        {.nome = "formaPagamento", .tipo = u"ST", .tamanho = 80, .valor = Membro<&TValores::formaPagamento>},
        {.nome = "criterioAceitabilidade", .tipo = u"ST", .tamanho = 80, .valor = Membro<&TValores::criterioAceitabilidade>},
        {.nome = "criterioAdjudicacao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::criterioAdjudicacao>},
        {.nome = "processoPorLote", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::porLote>},
        {.nome = "beneficioMicroEmpresa", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::microempresa>},
        {.nome = "microEmpresaExclusiva", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::microempresaExclusiva>},
        {.nome = "microEmpresaCota", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::microempresaExclusiva>},
        {.nome = "limiteContratacao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::limiteContratacao>},
    };
    return t;
}

// Fields 1 to 5 of records 11 to 14, then `resto`.
TTabela Com_Inicio(std::initializer_list<TTabela::value_type> resto)
{
    TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 12, .valor = Membro<&TValores::processo>},
    };
    t.insert(t.end(), resto);
    return t;
}

const TTabela& k11()
{
    static const TTabela t = Com_Inicio({
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "dscLote", .tipo = u"ST", .tamanho = 250, .valor = Membro<&TValores::dscLote>},
    });
    return t;
}

const TTabela& k12()
{
    static const TTabela t = Com_Inicio({
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "nroItem", .tipo = u"ST", .tamanho = 5, .valor = Membro<&TValores::nroItem>},
    });
    return t;
}

const TTabela& k13()
{
    static const TTabela t = Com_Inicio({
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
    });
    return t;
}

const TTabela& k14()
{
    static const TTabela t = Com_Inicio({
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "dtCotacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataCotacao>},
        {.nome = "percentualReferencia", .tipo = u"VL", .tamanho = 6, .valor = nullptr},
        {.nome = "vlCotPrecosUnitario", .tipo = u"VL4", .tamanho = 15, .valor = Membro<&TValores::valorUnitario>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::quantidade>},
        {.nome = "vlMinAlienBens", .tipo = u"VL", .tamanho = 14, .valor = Membro<&TValores::valorMinimo>},
    });
    return t;
}

const TTabela16& k16()
{
    static const TTabela16 t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores16::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores16::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores16::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores16::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 12, .valor = Membro<&TValores16::processo>},
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores16::orgaoSicom>},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores16::unidadeOrcamentaria>},
        {.nome = "codFuncao", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores16::funcao>},
        {.nome = "codSubFuncao", .tipo = u"ST", .tamanho = 3, .valor = Membro<&TValores16::subfuncao>},
        {.nome = "codPrograma", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores16::programa>},
        {.nome = "idAcao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores16::acao>},
        {.nome = "idSubAcao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores16::elemento>},
        {.nome = "naturezaDespesa", .tipo = u"ST", .tamanho = 6, .valor = Membro<&TValores16::natureza>},
        {.nome = "codFontRecursos", .tipo = u"TF", .tamanho = 3, .valor = Membro<&TValores16::fonte>},
        {.nome = "vlRecurso", .tipo = u"VL", .tamanho = 14, .valor = Membro<&TValores16::valor>},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    std::vector<TTabelaRegistro> r = Descrever<TValores>(
        QStringLiteral("ABERLIC"), {{"10", &k10()}, {"11", &k11()}, {"12", &k12()}, {"13", &k13()}, {"14", &k14()}});
    r.push_back(Descrever(QStringLiteral("ABERLIC"), QStringLiteral("16"), k16()));
    return r;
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
        Escrever_Processos(*this, listaItensRemessa, {&k10(), &k11(), &k12(), &k13(), &k14(), &k16()}, [&] {
            Verificar_Ate_Diario_Oficial_10(*this);
            Verificar_Veiculo_1(*this);
            Verificar_Datas_10(*this);
        });
    }
    Fechar_Arquivo();
}
