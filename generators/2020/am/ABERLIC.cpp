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
#include "generators/common/modulo/AberturaLicitacao.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/Homologados.h"

#include "core/Funcoes.h"

namespace ABERLIC_2020_ {

using namespace AberturaLicitacao;
using CamposCds::campo;

// Each amount a process foresees for a budget card once, however many of
// its items take the card; summed by the card's classification.
void Abrir_Previstas(TModuloGerador& dm)
{
    dm.Abrir_Consulta(
        QStringLiteral("SELECT PK_CADLIC, CODUNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, NATUREZA, FONTE, "
                       "SUM(VALOR) AS VALOR FROM (SELECT DISTINCT CL.PK_CADLIC, COALESCE(NULLIF(TRIM(TU.CODTCE), ''), "
                       "DD.ORGAO || '0' || DD.UNIDADE) AS CODUNIDADE, DD.FUNCAO, DD.SUBFUNCAO, DD.PROGRAMA, "
                       "DD.PROJATIV, SUBSTRING(TC.CATEC FROM 1 FOR 1) || SUBSTRING(TC.CATEC FROM 3 FOR 1) || "
                       "SUBSTRING(TC.CATEC FROM 5 FOR 2) || SUBSTRING(TC.CATEC FROM 8 FOR 2) AS NATUREZA, ")
            + dm.SQL_Fonte_Recurso(QStringLiteral("DD"), false)
            + QStringLiteral(" AS FONTE, FP.FICHA, FP.DESDOBRO, FP.VALOR "
                             "FROM CADPROLIC CP JOIN CADLIC CL ON CL.PK_CADLIC = CP.FK_CADLIC "
                             "JOIN DESDIS DD ON DD.FICHA = CP.FICHA AND DD.DB = CP.DB "
                             "JOIN TABCATEC TC ON TC.CATEC = DD.CATEC "
                             "JOIN CADPRO_FICHA_PREVISTA FP ON FP.NUMLIC = CL.NUMLIC AND FP.FICHA = DD.FICHA "
                             "LEFT JOIN TABUNIDADE TU ON TU.CODLO = DD.CODLO AND TU.DB = DD.DB "
                             "WHERE DD.FICHA IS NOT NULL AND")
            + Do_Mes(TModuloEdital::SQL_Modalidades_Por_Texto()) + TModuloGerador::SQL_Da_Base({"CP"})
            + QStringLiteral(") GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 ORDER BY 1, 2, 3, 4, 5, 6, 7, 8"),
        dm.CdsAux6, dm.Valores_Licitacoes_Mes());
}

void Abrir_Detalhes(TModuloGerador& dm)
{
    Abrir_Lotes(dm, QString());
    Abrir_Itens(dm);
    Abrir_Itens_Dos_Lotes(dm, QString());
    Abrir_Cotacoes(dm, QLatin1String(kLote));
    Abrir_Previstas(dm);
}

// The checks of record 10 after its works regime, up to the gazette's
// publication.
void Verificar_Ate_Diario_Oficial(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux;
    const QString processo = campo(cds, "NROPROCESSO_KWIM");
    const QString naoInformado = QStringLiteral("NÃO INFORMADO.");
    const QString cadLicitacao = QStringLiteral("Informar em: Compras > Cad.Licitação");
    if (campo(cds, "FORMAPAGAMENTO").isEmpty())
        dm.Gravar_Log({QStringLiteral("A forma de pagamento da Licitação: ") + processo, naoInformado, cadLicitacao});
    if (campo(cds, "PRAZOEXECUCAO").isEmpty())
        dm.Gravar_Log({QStringLiteral("Prazo de Execução da Licitação: ") + processo, naoInformado, cadLicitacao});
    const QString recebimento = QStringLiteral("Data prevista para recebimento da documentação");
    if (campo(cds, "DTRECEBIMENTODOC").isEmpty()) {
        dm.Gravar_Log({recebimento, QStringLiteral("Nao Informado para a licitação: ") + processo, cadLicitacao});
    } else {
        // A month after the package's cannot be reported yet.
        const QDate d = cds.FieldByName(QStringLiteral("DTRECEBIMENTODOC")).AsDate();
        if (d.year() * 100 + d.month() > dm.AnoAtu.toInt() * 100 + dm.mesAtu.toInt())
            dm.Gravar_Log({recebimento,
                           QStringLiteral("O Exercício e Mês informados não podem ser superiores ao Exercício e Mês "
                                          "de referência da Remessa Mensal."),
                           QStringLiteral("Corrigir em: Compras > Cad.Licitação")});
    }
    if (campo(cds, "DTABERTURA").trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("DATA DE ABERTURA DO PROC. ADMINISTRATIVO"),
                       QStringLiteral("NÃO INFORMADO. Processo: ") + processo,
                       QStringLiteral("MÓDULO COMPRAS > LICITAÇÕES > FASES DA LICITAÇÃO > CADASTRO DE LICITAÇÃO")});
    if (campo(cds, "DTPUBLICACAOEDITALDO").trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("DATA DE PUBLICAÇÃO DO EDITAL NO DIÁRIO OFICIAL"),
                       QStringLiteral("NÃO INFORMADO. Processo: ") + processo,
                       QStringLiteral("MÓDULO COMPRAS > LICITAÇÕES > FASES DA LICITAÇÃO > PUBLICAÇÕES"), true});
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
        Verificar_Ate_Diario_Oficial(dm);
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
