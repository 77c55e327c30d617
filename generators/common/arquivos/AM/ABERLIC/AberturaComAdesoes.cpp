// ABERLIC of the years that send the processes that came by adhesion too,
// none brought by its rectification: the opening of each process of the
// month (10), its batches (11), items (12), items per batch (13), quotes
// (14) and budget resources (16), over the datasets the year opened. Record
// 10 without the kind of registration nor the notice's year; the works
// regime of object nature 1 only; no adjudication by the lowest global
// price; the kind of procurement checked, and of the dates' order only the
// opening after the notice, told without the dates; the resources written
// for every process; the body and unit from the exercise of ratification
// however far back.
#include "generators/common/arquivos/AM/ABERLIC/AberturaComAdesoes.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/Homologados.h"

#include <limits>

namespace AberturaComAdesoes {

using namespace AberturaLicitacao;
using CamposCds::campo;

const TTabela& k10()
{
    using V = TValores;
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&V::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&V::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&V::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&V::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 12, .valor = Membro<&V::processo>},
        {.nome = "codModalidadeLicitacao", .tipo = u"TF", .tamanho = 1, .valor = Membro<&V::modalidade>},
        {.nome = "nroEdital", .tipo = u"ST", .tamanho = 10, .valor = Membro<&V::nroEdital>},
        {.nome = "naturezaProcedimento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&V::natureza>},
        {.nome = "dtAbertura", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::dataAbertura>},
        {.nome = "dtEditalConvite", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::dataEditalConvite>},
        {.nome = "dtPublicacaoEditalDO", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::dataDiarioOficial>},
        {.nome = "dtPublicacaoEditalVeiculo1", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::dataVeiculo1>},
        {.nome = "veiculo1Publicacao", .tipo = u"ST", .tamanho = 50, .valor = Membro<&V::veiculo1>},
        {.nome = "dtPublicacaoEditalVeiculo2", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::dataVeiculo2>},
        {.nome = "veiculo2Publicacao", .tipo = u"ST", .tamanho = 50, .valor = Membro<&V::veiculo2>},
        {.nome = "dtRecebimentoDoc", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::dataRecebimento>},
        {.nome = "criterioJulgamento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::criterioJulgamento>},
        {.nome = "naturezaObjeto", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::naturezaObjeto>},
        {.nome = "objeto", .tipo = u"ST", .tamanho = 500, .valor = Membro<&V::objeto>},
        {.nome = "regimeExecucaoObras", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::regime>},
        {.nome = "nroConvidado", .tipo = u"ST", .tamanho = 3, .valor = Membro<&V::nroConvidado>},
        {.nome = "clausulaProrrogacao", .tipo = u"ST", .tamanho = 250, .valor = nullptr},
        {.nome = "unidadeMedidaPrazoExecucao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::prazoTipo>},
        {.nome = "prazoExecucao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&V::prazo>},
        {.nome = "formaPagamento", .tipo = u"ST", .tamanho = 80, .valor = Membro<&V::formaPagamento>},
        {.nome = "criterioAceitabilidade", .tipo = u"ST", .tamanho = 80, .valor = Membro<&V::criterioAceitabilidade>},
        {.nome = "criterioAdjudicacao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::criterioAdjudicacao>},
        {.nome = "processoPorLote", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::porLote>},
        {.nome = "beneficioMicroEmpresa", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::microempresa>},
        {.nome = "microEmpresaExclusiva", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::microempresaExclusiva>},
        {.nome = "microEmpresaCota", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::microempresaExclusiva>},
        {.nome = "limiteContratacao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::limiteContratacao>},
    };
    return t;
}

// The values of CdsAux's process for its records; its works regime, of
// works alone, checked.
void Inicio(Processo& p)
{
    TClientDataSet& cds = p.dm.CdsAux;
    p.chave = cds.FieldByName(QStringLiteral("PK_CADLIC")).AsLargeInt();
    p.processoKwim = campo(cds, "NROPROCESSO_KWIM");
    p.exercicio = campo(cds, "EXERCICIOLICITACAO");
    p.nroProcesso = campo(cds, "NROPROCESSOLICITATORIO");
    const TModuloGerador::TResponsavelEdital r = Homologados::Ambos_Qualquer_Ano(p.dm, cds);
    p.orgao = r.orgao;
    p.unidade = r.unidade;
    p.modalidade = campo(cds, "CODMODALIDADELICITACAO");
    p.naturezaObjeto = campo(cds, "NATUREZAOBJETO");
    // The lowest global price of works is no criterion of this layout.
    const QString criterio = campo(cds, "CRITERIOADJUDICACAO");
    p.criterioAdjudicacao = criterio == QLatin1String("4") ? QStringLiteral("3") : criterio;
    p.natureza =
        campo(cds, "CHAMADAPUB") == QLatin1String("S") ? QStringLiteral("3") : campo(cds, "NATUREZAPROCEDIMENTO");
    const bool obra = p.naturezaObjeto == QLatin1String("1");
    p.regime = obra ? campo(cds, "REGIMEEXECUCAOOBRAS") : QString();
    if (obra && p.regime.trimmed().isEmpty())
        p.erro(QStringLiteral("Regime de execução"), QStringLiteral("NÃO INFORMADO."),
               QStringLiteral("COMPRAS > LICITAÇÕES > CADASTRO DE CONTRATOS"));
}

// An opening after the notice, an empty date before every date.
void Verificar_Abertura(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux;
    const auto momento = [&](const char* nome) {
        const TField& f = cds.FieldByName(QLatin1String(nome));
        return f.IsNull() ? std::numeric_limits<qint64>::min() : f.AsDateTime().toMSecsSinceEpoch();
    };
    if (momento("DTABERTURA") > momento("DTEDITALCONVITE"))
        dm.Gravar_Log({QStringLiteral("DATA DE ABERTURA DO PROC. ADMINISTRATIVO"),
                       QStringLiteral("A DATA DO PROC. ADMINISTRATIVO NÃO PODE SER POSTERIOR A DATA DO EDITAL.  "
                                      "Processo: ")
                           + campo(cds, "NROPROCESSO_KWIM"),
                       QStringLiteral("MÓDULO COMPRAS > LICITAÇÕES > FASES DA LICITAÇÃO > CADASTRO DE LICITAÇÃO"),
                       false});
}

// Every resource the process foresees; none is an error of a process that
// commits the budget.
void Registros16(Processo& p, const TTabela16& k16)
{
    bool algum = false;
    Linhas_Processo(p.dm.CdsAux6, p.chave, [&] { algum = true; });
    if (!algum && p.com16())
        p.erro(QStringLiteral("FICHA DA DESPESA"), QStringLiteral("NÃO INFORMADO. Processo: ") + p.processoKwim,
               QStringLiteral("INFORMAR EM COMPRAS >> LICITAÇÕES >> FASES DA LICITAÇÃO >> ITENS >> BOTÃO "
                              "\"CLASSIF. FICHAS\""));
    Linhas_Processo(p.dm.CdsAux6, p.chave, [&] { p.registro16(k16); });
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
        Inicio(p);
        Verificar_Ate_Diario_Oficial_Mes(dm, true);
        Verificar_Veiculo_1(dm);
        Verificar_Abertura(dm);
        p.registro10(k10());
        Linhas_Processo(dm.CdsAux1, p.chave, [&] { p.registro11(*t.registro11); });
        Linhas_Processo(dm.CdsAux2, p.chave, [&] { p.registro12(*t.registro12); });
        Linhas_Processo(dm.CdsAux3, p.chave, [&] { p.registro13(*t.registro13); });
        Linhas_Processo(dm.CdsAux4, p.chave, [&] { p.registro14(*t.registro14); });
        Registros16(p, *t.registro16);
    }
}

void Abrir_Detalhes(TModuloGerador& dm, const QString& periodo)
{
    Abrir_Lotes(dm, QString(), periodo);
    Abrir_Itens(dm, periodo);
    Abrir_Itens_Dos_Lotes(dm, QString(), periodo);
    Abrir_Cotacoes(dm, QLatin1String(kLote), periodo);
}

std::vector<TTabelaRegistro> Tabelas()
{
    std::vector<TTabelaRegistro> r{Descrever(QStringLiteral("ABERLIC"), QStringLiteral("10"), k10())};
    for (const TTabelaRegistro& t : Descrever_Processo12())
        if (t.registro != QLatin1String("10"))
            r.push_back(t);
    return r;
}

} // namespace AberturaComAdesoes
