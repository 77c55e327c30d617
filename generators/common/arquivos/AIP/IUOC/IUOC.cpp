// 4.04 IUOC: the budget units registered with the court in the month that
// the expenditure, the cost centres or the contracts use, one record 10 each.
#include "generators/common/arquivos/AIP/IUOC/IUOC.h"

#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

#include <QDate>

namespace IUOC_ {

// One selection per use of a unit: `origem` names the unit `t` and the
// entity `te`.
QString Selecao(const QString& origem)
{
    // The entity's CODAUDESP keeps its name while the unit's is returned as IDFUNDO, so the walk
    // can read the two apart. A use whose unit is not in TABUNIDADE has a null sending date and
    // fails the BETWEEN; the cast to DATE drops the time, so a unit sent late on the last day
    // still counts. With an empty CODTCE, body "02" and unit "01" give "02001". Nothing here
    // limits the rows to the entity of the run.
    return QStringLiteral("SELECT DISTINCT t.PODER, t.ORGAO, t.UNIDADE, t.NOME, "
                          // An empty unit court code is no code: the units' file registers that
                          // unit under its body, "0" and unit, and so every file names it.
                          "COALESCE(NULLIF(TRIM(t.CODTCE), ''), t.ORGAO || '0' || t.UNIDADE) AS CODUNIDADESUB, "
                          "t.CODAUDESP AS IDFUNDO, te.EMPRESA, te.CODAUDESP ")
           + origem
           + QStringLiteral(" WHERE CAST(t.DTENVIO_TCE AS DATE) BETWEEN :INICIO AND :FIM AND te.EMPRESA IS NOT NULL");
}

// The fund of the unit: 1 to 4 and 9 are the court's funds; anything else
// (0 included) leaves the field empty.
QString Fundo(const QString& codigo)
{
    // The text is trimmed and read as a number: " 3 " gives "03", 9 gives "99", and 7 gives an
    // empty text.
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    // A blank or non-numeric code ends here, with the same empty result as a number outside the
    // list.
    if (!ok)
        return QString();
    if (n >= 1 && n <= 4)
        return QStringLiteral("0") + QString::number(n);
    return n == 9 ? QStringLiteral("99") : QString();
}

QDate Dia(const QString& texto)
{
    // The text must have two-digit day and month and a four-digit year, separated by dots;
    // anything else gives an invalid QDate. The period is bound as dates, to be compared with the
    // cast in Selecao.
    return QDate::fromString(texto, QStringLiteral("dd.MM.yyyy"));
}

} // namespace IUOC_

QString Escritores::IUOC_Tipo_Pelo_Tamanho(const TUnidadeIUOC& u)
{
    // Decides by the length of the code alone: "02001" has five characters and gives "2", while
    // "02001003" has eight and gives "1", as does any other length, zero included.
    return u.codigo.size() == 5 ? QStringLiteral("2") : QStringLiteral("1");
}

const TTabelaCampos<TUnidadeIUOC>& Escritores::Registro_IUOC()
{
    // The fields read the members of TUnidadeIUOC and not the dataset, so the values must be
    // complete before the record is formatted. The last one is computed from the code, and a year
    // that decides it otherwise can pass its own table.
    static const TTabelaCampos<TUnidadeIUOC> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'0'>},
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TUnidadeIUOC::orgao>},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TUnidadeIUOC::codigo>},
        {.nome = "idFundo", .tipo = u"ST", .tamanho = 2, .valor = Membro<&TUnidadeIUOC::fundo>},
        {.nome = "descUnidadeSub", .tipo = u"ST", .tamanho = 50, .valor = Membro<&TUnidadeIUOC::nome>},
        {.nome = "esubUnidade", .tipo = u"TF", .tamanho = 1, .valor = IUOC_Tipo_Pelo_Tamanho},
    };
    return t;
}

std::vector<TTabelaRegistro> Escritores::Tabelas_IUOC(const TTabelaCampos<TUnidadeIUOC>& campos)
{
    return {Descrever(QStringLiteral("IUOC"), QStringLiteral("10"), campos)};
}

void Escritores::GeraAIP_IUOC(TModuloGerador& dm)
{
    GeraAIP_IUOC_Campos(dm, Registro_IUOC());
}

// The selection, the checks and the walk serve every caller; `campos` alone decides which values
// of the unit are written and how wide they are.
void Escritores::GeraAIP_IUOC_Campos(TModuloGerador& dm, const TTabelaCampos<TUnidadeIUOC>& campos)
{
    using CamposCds::campo;
    using namespace IUOC_;
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    TClientDataSet& cds = dm.CdsAux;
    // One selection for each use: expenditure, cost centres and contracts. In the first, the unit
    // code on the DESPES row comes before that of DESDIS, which serves when there is no such row
    // or its code is null. UNION, unlike UNION ALL, merges a unit found through several uses into
    // one row, but a unit used by two entities keeps a row for each, as EMPRESA is among the
    // columns. The order is by position: 5 is CODUNIDADESUB and 7 is EMPRESA, so both numbers
    // depend on the column list in Selecao.
    dm.Abrir_Consulta(Selecao(QStringLiteral("FROM DESDIS dd "
                                             "LEFT JOIN DESPES dp ON dp.FK_DESDIS = dd.PK_DESDIS "
                                             "LEFT JOIN TABUNIDADE t ON t.CODLO = COALESCE(dp.CODLO_ANT, dd.CODLO) "
                                             "LEFT JOIN TABEMPRESA te ON te.EMPRESA = dd.EMPRESA"))
                          + QStringLiteral(" UNION ")
                          + Selecao(QStringLiteral("FROM CENTROCUSTO cc "
                                                   "LEFT JOIN TABUNIDADE t ON t.CODLO = cc.PODER || cc.ORGAO || "
                                                   "cc.UNIDADE "
                                                   "LEFT JOIN TABEMPRESA te ON te.EMPRESA = cc.EMPRESA"))
                          + QStringLiteral(" UNION ")
                          + Selecao(QStringLiteral("FROM CONTRATOS c "
                                                   "LEFT JOIN TABUNIDADE t ON t.CODLO = c.CODLO_GESTOR "
                                                   "LEFT JOIN TABEMPRESA te ON te.EMPRESA = c.EMPRESA"))
                          + QStringLiteral(" ORDER BY 5, 7"),
                      cds,
                      {{QStringLiteral("INICIO"), Variant(Dia(dm.DataINI))},
                       {QStringLiteral("FIM"), Variant(Dia(dm.DataFIM))}});
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    while (!cds.Eof()) {
        const QString unidade = campo(cds, "CODUNIDADESUB");
        // The cut comes first, so a line break among the first 50 characters counts towards them.
        const QString nome = Remove_Quebra_Linha(campo(cds, "NOME").left(50));
        // A unit without a name is reported together with its code, and its record is still
        // written.
        if (Texto_Em_Branco(nome))
            dm.Gravar_Log({QStringLiteral("DESCRIÇÃO DA UNIDADE ORÇAMENTÁRIA"), QStringLiteral("NÃO INFORMADO."),
                           QStringLiteral("INFORMAR PARA ") + dm.CodigoSicom + QStringLiteral(".") + unidade
                               + QStringLiteral(" EM: MÓDULO ORÇAMENTO - DESPESA - TABELA - CÓDIGO LOCAL - UNIDADE "
                                                "OU SUBUNIDADE."),
                           false});
        // The body's code comes from the entity of the row and not from dm. Going through a number
        // drops leading zeros, so "02" becomes "2", and a blank or non-numeric code becomes "0".
        const int orgao = campo(cds, "CODAUDESP").trimmed().toInt();
        const TUnidadeIUOC u{.orgao = QString::number(orgao),
                             .codigo = unidade,
                             .fundo = Fundo(campo(cds, "IDFUNDO")),
                             .nome = nome};
        dm.Gravar_Linha(Formata_Registro(campos, u), true);
        ++dm.Contador;
        dm.Proximo_Registro();
    }
    // No unit sent in the period, or none of them in use, leaves the counter at zero and gives the
    // empty-file record.
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}
