// 5.09 CONTRATOS: the contracts of the entity signed, sent or rectified in
// the month (10) with their items (11), budget allocations (12) and the
// contractor's signatories (13), then the terms that follow them (20 to 40)
// and the contracts' inspectors (50, CONTRATOS_Termos.cpp). Records 10, 11
// and 20 to 40 are written as every year writes them (Contratos.h).
// Records: registro12 (a budget allocation), registro13 (a signatory of the
// contractor).
#include "generators/2026/TdmGERA2026.h"
#include "generators/common/CamposCds.h"
#include "generators/common/Contratos.h"

#include "core/TCadCli.h"
#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"

#include <QDate>
#include <QSet>
#include <vector>

namespace CONTRATOS_ {

using CamposCds::campo;

// This year's reading of the records it shares with the other years.
const Contratos::TRegras kRegras{.origensSemProcesso = {QStringLiteral("1"), QStringLiteral("99")}};

// An allocation of the contract: CdsAux2's current row; one of an earlier
// year takes its source from that year's database.
void registro12(TdmGERA2026& dm, const Contratos::TContrato& c)
{
    QString fonte = campo(dm.CdsAux2, "CODFONTERECURSOS").trimmed();
    const int anoFicha = dm.CdsAux2.FieldByName(QStringLiteral("ANO_FICHA")).AsInteger();
    if (fonte.isEmpty() && anoFicha > 0 && anoFicha < dm.AnoAtu.toInt())
        fonte = dm.Fonte_Ficha_Anterior(anoFicha, dm.CdsAux2.FieldByName(QStringLiteral("FICHA")).AsInteger());
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("12"))
                        + Formata_Campo(QStringLiteral("ST"), 15, c.chave)
                        + Formata_Campo(QStringLiteral("ST"), 2,
                                        TdmGERA2026::Zeros_Esquerda(campo(dm.CdsAux2, "CODORGAO2").toInt(), 2))
                        + Formata_Campo(QStringLiteral("ST"), 8, campo(dm.CdsAux2, "CODUNIDADE2"))
                        + Formata_Campo(QStringLiteral("ST"), 2, campo(dm.CdsAux2, "CODFUNCAO"))
                        + Formata_Campo(QStringLiteral("ST"), 3, campo(dm.CdsAux2, "CODSUBFUNCAO"))
                        + Formata_Campo(QStringLiteral("ST"), 4, campo(dm.CdsAux2, "CODPROGRAMA"))
                        + Formata_Campo(QStringLiteral("ST"), 4, campo(dm.CdsAux2, "IDACAO"))
                        + Formata_Campo(QStringLiteral("ST"), 4, QString())
                        + Formata_Campo(QStringLiteral("ST"), 6, campo(dm.CdsAux2, "ELEMENTODESPESA"))
                        + Formata_Campo(QStringLiteral("ST"), 7, fonte),
                    true);
}

// A signatory of the supplier: CdsAux3's current row.
void registro13(TdmGERA2026& dm, const Contratos::TContrato& c)
{
    const QString cpf = Contratos::Documento_Representante(dm, c, kRegras);
    const QString codtipRep = campo(dm.CdsAux3, "CODTIPREPRESENTANTE");
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("13"))
                        + Formata_Campo(QStringLiteral("ST"), 15, c.chave)
                        + Formata_Campo(QStringLiteral("ST"), 1, Contratos::Tipo_Documento(campo(dm.CdsAux3, "CODTIP")))
                        + Formata_Campo(QStringLiteral("ST"), 14, Contratos::Documento_Contratado(dm))
                        + Formata_Campo(QStringLiteral("ST"), 120, campo(dm.CdsAux3, "NOMECREDORESTRANGEIRO"))
                        + Formata_Campo(QStringLiteral("ST"), 1,
                                        dm.CdsAux3.FieldByName(QStringLiteral("CODTIPREPRESENTANTE")).IsNull()
                                            ? QString()
                                            : Contratos::Tipo_Documento(codtipRep))
                        + Formata_Campo(QStringLiteral("ST"), 14, cpf)
                        + Formata_Campo(QStringLiteral("ST"), 120, QString()),
                    true);
}

} // namespace CONTRATOS_

void TdmGERA2026::GeraAM_CONTRATOS()
{
    if (!Abrir_Arquivo(QStringLiteral("5.09 CONTRATOS - Contratos")))
        return;
    Contratos::Garantir_Unidade_Anterior(*this);
    Verificar_Codigo_Contrato();
    // The responsible unit of a process homologated in an earlier year is
    // the one EMP names: the entity's in that year's database.
    const TBasesAnteriores basesAnteriores(*this);
    Contador = 0;
    const TValores valores = Contratos::Valores_Contratos(*this);

    Contratos::Abrir_Contratos(*this, valores);
    Contratos::Abrir_Itens(*this, valores);
    // Record 12.
    TValores valoresDotacao = valores;
    valoresDotacao.emplace_back(QStringLiteral("EXERCICIO"), Variant(qint64(AnoAtu.toInt())));
    Abrir_Consulta(
        QStringLiteral(
            "SELECT DISTINCT con.codigo AS codigo2, te.codaudesp AS codorgao2, "
            "COALESCE(NULLIF(TRIM(tu.codtce), ''), SUBSTRING(cd.codlo FROM 3 FOR 2) || '0' || "
            "SUBSTRING(cd.codlo FROM 5 FOR 2)) AS codunidade2, "
            "SUBSTRING(cd.cfpro FROM 1 FOR 2) AS codfuncao, SUBSTRING(cd.cfpro FROM 4 FOR 3) AS codsubfuncao, "
            "SUBSTRING(cd.cfpro FROM 8 FOR 4) AS codprograma, SUBSTRING(cd.cfpro FROM 13 FOR 4) AS idacao, "
            "SUBSTRING(cd.catec FROM 1 FOR 1) || SUBSTRING(cd.catec FROM 3 FOR 1) || "
            "SUBSTRING(cd.catec FROM 5 FOR 2) || SUBSTRING(cd.catec FROM 8 FOR 2) AS elementodespesa, ")
            + SQL_Fonte_Recurso(QStringLiteral("dd"), false)
            + QStringLiteral(" AS codfonterecursos, con.db, cd.ficha, cd.ano_ficha "
                             "FROM contratos con "
                             "JOIN contratos_dotacao cd ON cd.contrato = con.codigo AND cd.db = con.db "
                             "LEFT JOIN desdis dd ON dd.ficha = cd.ficha AND dd.db = cd.db "
                             "AND cd.ano_ficha = :EXERCICIO "
                             "LEFT JOIN tabempresa te ON te.empresa = dd.empresa AND te.db = dd.db "
                             "LEFT JOIN tabunidade tu ON tu.codlo = cd.codlo AND tu.db = cd.db WHERE ")
            + Contratos::SQL_Contratos_Do_Periodo(QStringLiteral("con")) + Contratos::SQL_Com_Fornecimento()
            + QStringLiteral(" ORDER BY cd.ficha"),
        CdsAux2, valoresDotacao);
    Contratos::Abrir_Signatarios(*this, valores);
    const QSet<QString> pequenaCompra = Contratos::Pequenas_Compras(*this);
    // Each contract visits its own items, allocations and signatories.
    const CamposCds::TLinhasPorChave itens = Contratos::Por_Contrato(CdsAux1, "CODIGO1");
    const CamposCds::TLinhasPorChave dotacoes = Contratos::Por_Contrato(CdsAux2, "CODIGO2");
    const CamposCds::TLinhasPorChave signatarios = Contratos::Por_Contrato(CdsAux3, "CODIGO3");
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        const Contratos::TContrato contrato = Contratos::Gravar_Contrato(*this, pequenaCompra, CONTRATOS_::kRegras);
        ++Contador;
        if (!contrato.semItens) {
            Contratos::Gravar_Itens(*this, contrato, itens);
            for (const int linha : dotacoes.linhas(Contratos::Chave_Linhas(contrato.codigo, contrato.db))) {
                CdsAux2.setRecNo(linha);
                CONTRATOS_::registro12(*this, contrato);
            }
        }
        Contratos::Gravar_Representantes(*this, contrato, signatarios,
                                         [&] { CONTRATOS_::registro13(*this, contrato); });
        Proximo_Registro();
    }
    Contratos::Gravar_Termos(*this, CONTRATOS_::kRegras);
    Gravar_Fiscais_Contratos();
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}

QString TdmGERA2026::Fonte_Ficha_Anterior(int ano, int ficha)
{
    // An allocation of an earlier year: its source is in that year's
    // database; whatever fails there leaves it empty.
    if (!DM)
        return QString();
    try {
        if (!DM->AbreConexaoAnoAnterior(QString::number(ano), QString::number(AnoAtu.toInt() - ano), false))
            return QString();
        TClientDataSet& ant = DM->cdsAnt;
        ant.Close();
        const QString base = SQL_Da_Base(QStringLiteral("d"));
        ant.setCommandText(QStringLiteral("select d.foninduso||d.fongrupo||d.foncodigo as fonte from desdis d "
                                          "where d.ficha = :FICHA")
                           + base);
        ant.Params().ParamByName(QStringLiteral("FICHA")).setValue(Variant(qint64(ficha)));
        if (!base.isEmpty())
            ant.Params().ParamByName(QStringLiteral("DB")).setValue(Variant(qint64(DM->CadCli->DB())));
        ant.Open();
        const QString fonte = ant.Eof() ? QString() : ant.FieldByName(QStringLiteral("FONTE")).AsString().trimmed();
        ant.Close();
        return fonte;
    } catch (const std::exception&) {
        DM->cdsAnt.Close();
        return QString();
    }
}
