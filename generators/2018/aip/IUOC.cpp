// Unlike 2019: the line has no record type; the units are those of the
// budget's appropriations alone, ordered by power, body and unit; the fund
// is the sending entity's body code (1 to 4, 9 as "99", any other "00").
// 4.04 IUOC: the budget units registered with the court in the month, one
// line each.
#include "generators/2018/Registros2018.h"

#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

#include <QDate>

namespace IUOC_2018_ {

using CamposCds::campo;

// A unit's line as the walk reads it; `orgao` is the entity's body code as
// a number.
struct TUnidade {
    int orgao = 0;
    QString codigo{};
    QString nome{};
};

QString orgao(const TUnidade& u) { return QString::number(u.orgao); }
QString codigo(const TUnidade& u) { return u.codigo; }
// The court's funds 1 to 4 and 9; any other code leaves the field to its
// zeros.
QString fundo(const TUnidade& u)
{
    if (u.orgao >= 1 && u.orgao <= 4)
        return QStringLiteral("0") + QString::number(u.orgao);
    return u.orgao == 9 ? QStringLiteral("99") : QString();
}
QString nome(const TUnidade& u) { return u.nome; }

const TTabelaCampos<TUnidade>& Registro()
{
    static const TTabelaCampos<TUnidade> t = {
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = orgao},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = codigo},
        {.nome = "idFundo", .tipo = u"TF", .tamanho = 2, .valor = fundo},
        {.nome = "descUnidadeSub", .tipo = u"ST", .tamanho = 50, .valor = nome},
        {.nome = "esubUnidade", .tipo = u"TF", .tamanho = 1, .valor = Fixo<u'2'>},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("IUOC"), QStringLiteral("10"), Registro())};
}

QDate Dia(const QString& texto)
{
    return QDate::fromString(texto, QStringLiteral("dd.MM.yyyy"));
}

void GeraAIP_IUOC(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    TClientDataSet& cds = dm.CdsAux;
    dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT t.PODER, t.ORGAO, t.UNIDADE, t.NOME, "
                                     // An empty unit court code is no code: the units' file registers that
                                     // unit under its body, "0" and unit, and so every file names it.
                                     "COALESCE(NULLIF(TRIM(t.CODTCE), ''), t.ORGAO || '0' || t.UNIDADE) AS "
                                     "CODUNIDADESUB, "
                                     "te.EMPRESA, te.CODAUDESP "
                                     "FROM DESDIS dd "
                                     "LEFT JOIN DESPES dp ON dp.FK_DESDIS = dd.PK_DESDIS "
                                     "LEFT JOIN TABUNIDADE t ON t.CODLO = COALESCE(dp.CODLO_ANT, dd.CODLO) "
                                     "LEFT JOIN TABEMPRESA te ON te.EMPRESA = dd.EMPRESA "
                                     "WHERE te.EMPRESA IS NOT NULL "
                                     "AND CAST(t.DTENVIO_TCE AS DATE) BETWEEN :INICIO AND :FIM "
                                     "ORDER BY 1, 2, 3"),
                      cds,
                      {{QStringLiteral("INICIO"), Variant(Dia(dm.DataINI))},
                       {QStringLiteral("FIM"), Variant(Dia(dm.DataFIM))}});
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    while (!cds.Eof()) {
        // A body code that is no number counts as none.
        const TUnidade u{.orgao = campo(cds, "CODAUDESP").trimmed().toInt(),
                         .codigo = campo(cds, "CODUNIDADESUB"),
                         .nome = Remove_Quebra_Linha(campo(cds, "NOME").left(50))};
        if (Texto_Em_Branco(u.nome))
            dm.Gravar_Log({.campo = QStringLiteral("DESCRIÇÃO DA UNIDADE ORÇAMENTÁRIA"),
                           .descricao = QStringLiteral("NÃO INFORMADO."),
                           .resolver = QStringLiteral("INFORMAR PARA ") + dm.CodigoSicom + QStringLiteral(".") + u.codigo
                                       + QStringLiteral(" EM: MÓDULO ORÇAMENTO - DESPESA - TABELA - CÓDIGO LOCAL - "
                                                        "UNIDADE OU SUBUNIDADE."),
                           .advertencia = false});
        dm.Gravar_Linha(Formata_Registro(Registro(), u), true);
        dm.Proximo_Registro();
    }
    // A month without units is still the empty-file record.
    if (dm.SeqLINHA == 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

} // namespace IUOC_2018_
