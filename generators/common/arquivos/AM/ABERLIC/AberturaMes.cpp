// 5.12 ABERLIC of the monthly package: the opening of each process the
// month brings (10), its batches (11), items (12), items per batch (13),
// quotes (14) and budget resources (16), then the items left without
// allocation. Unlike the newer monthly layout: the modality and its code
// from the process's own modality text, the registration type from the
// rectification flag alone, the law always "2", 41 fields in record 10 (the
// unit once, no dispute mode), the works regime checked before the payment
// terms, the batches of every process with batches (not only those judged
// by the global price), the rectified processes whatever the date of their
// rectification, one opening per process however many contracts it has.
#include "generators/common/arquivos/AM/ABERLIC/AberturaMes.h"

#include "generators/common/modulo/CamposCds.h"

namespace AberturaMes_ {

using namespace AberturaLicitacao;

// The items without allocation of the processes that commit the budget:
// an auction commits none.
QString Dos_Saldos_Sem_Leilao()
{
    return Do_Mes(QStringLiteral(" (CL.LICIT LIKE 'MAT / SERV%' OR CL.LICIT LIKE 'OBRA%' OR CL.LICIT LIKE 'PREGÃO%') "
                                 "AND CL.LICIT NOT LIKE '%DISPENSA%' "))
           + TModuloGerador::SQL_Da_Base({"CP"});
}

void Abrir_Detalhes(TModuloGerador& dm)
{
    Abrir_Lotes(dm, QString());
    Abrir_Itens(dm);
    Abrir_Itens_Dos_Lotes(dm, QString());
    Abrir_Cotacoes(dm, QLatin1String(kLote));
    Abrir_Alocacoes(dm);
    Abrir_Sem_Alocacao(dm, QStringLiteral(" COALESCE(CL.REGISTROPRECO, 'N') <> 'S' "
                                          "AND EXISTS (SELECT 1 FROM CADPRO_STATUS ST "
                                          "WHERE ST.FK_CADPROLIC = CP.PK_CADPROLIC "
                                          "AND (ST.ACEITO IS NULL OR ST.ACEITO = 'S') ")
                               + TModuloGerador::SQL_Da_Base(QStringLiteral("ST")) + QStringLiteral(") AND")
                               + Dos_Saldos_Sem_Leilao());
}

const TTabela& k10()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::tipoCadastro>},
        {.nome = "leiLicitacao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::lei>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::processo>},
        {.nome = "codModalidadeLicitacao", .tipo = u"ST", .tamanho = 2, .valor = Membro<&TValores::modalidade>},
        {.nome = "nroEdital", .tipo = u"ST", .tamanho = 10, .valor = Membro<&TValores::nroEdital>},
        {.nome = "exercicioEdital", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicioEdital>},
        {.nome = "naturezaProcedimento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::natureza>},
        {.nome = "dtAbertura", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataAbertura>},
        {.nome = "dtEditalConvite", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataEditalConvite>},
        {.nome = "campoVazio15", .tipo = u"DS", .tamanho = 8, .valor = nullptr},
        {.nome = "campoVazio16", .tipo = u"ST", .tamanho = 200, .valor = nullptr},
        {.nome = "campoVazio17", .tipo = u"ST", .tamanho = 1, .valor = nullptr},
        {.nome = "dtPublicacaoEditalDO", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataDiarioOficial>},
        {.nome = "campoVazio19", .tipo = u"DS", .tamanho = 8, .valor = nullptr},
        {.nome = "campoVazio20", .tipo = u"ST", .tamanho = 200, .valor = nullptr},
        {.nome = "dtPublicacaoEditalVeiculo1", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataVeiculo1>},
        {.nome = "veiculo1Publicacao", .tipo = u"ST", .tamanho = 50, .valor = Membro<&TValores::veiculo1>},
        {.nome = "dtPublicacaoEditalVeiculo2", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataVeiculo2>},
        {.nome = "veiculo2Publicacao", .tipo = u"ST", .tamanho = 50, .valor = Membro<&TValores::veiculo2>},
        {.nome = "dtRecebimentoDoc", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataRecebimento>},
        {.nome = "criterioJulgamento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::criterioJulgamento>},
        {.nome = "campoVazio26", .tipo = u"ST", .tamanho = 1, .valor = nullptr},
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

// Fields 1 to 5 of records 11 to 14 (the process's body and unit, its
// year and number), then `resto`.
TTabela Com_Inicio(std::initializer_list<TTabela::value_type> resto)
{
    TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::processo>},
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

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<TValores>(QStringLiteral("ABERLIC"), {{"10", &k10()}, {"11", &k11()}, {"12", &k12()},
        {"13", &k13()}, {"14", &k14()}});
}

} // namespace AberturaMes_

std::vector<TTabelaRegistro> AberturaMes::Tabelas()
{
    return AberturaMes_::Tabelas();
}

void AberturaMes::Escrever(TModuloGerador& dm, QStringList& itens, const TTabela16& k16)
{
    using namespace AberturaMes_;
    dm.Contador = 0;
    const TModuloGerador::TBasesAnteriores bases(dm);

    dm.Abrir_Consulta(Sql_Processos(), dm.CdsAux, dm.Valores_Licitacoes_Mes());
    Abrir_Detalhes(dm);
    Escrever_Processos(dm, itens, {&k10(), &k11(), &k12(), &k13(), &k14(), &k16}, [&] {
        Verificar_Ate_Diario_Oficial_10(dm);
        Verificar_Datas_10(dm);
    });
    dm.Fechar_Bases_Anteriores();
}
