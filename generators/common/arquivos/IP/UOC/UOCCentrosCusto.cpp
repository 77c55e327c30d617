// 4.06 UOC: the budget units and sub-units, with their bodies: besides the
// units of the budget rows, those of the cost centres and the body-level units
// (unit "00") of the client base, these as the run's entity's; every unit
// coded as a unit (body, "0", unit, when it has no court code of its own). The
// later layouts read the budget rows' units only.
#include "generators/common/arquivos/IP/UOC/UOCCentrosCusto.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

namespace UOCCentrosCusto_ {

// The unit's court code: its own, else body, "0" and unit.
const char* const kCodigo = "COALESCE(NULLIF(t.CODTCE, ''), t.ORGAO || '0' || t.UNIDADE)";

// One selection of the union: the distinct entity, body code, unit code and
// fund of `origem`, where the unit is t and the entity te; the name is the
// last in order among the units of that code.
QString selecao(const QString& colunas, const QString& origem)
{
    QString codigoT2 = QString::fromLatin1(kCodigo);
    codigoT2.replace(QStringLiteral("t."), QStringLiteral("t2."));
    return QStringLiteral("SELECT X.EMPRESA, X.CODORGAO, X.CODTCE, X.IDFUNDO, "
                          "(SELECT FIRST 1 t2.NOME FROM TABUNIDADE t2 WHERE ")
           + codigoT2
           + QStringLiteral(" = X.CODTCE ORDER BY t2.NOME DESC) AS NOME FROM (SELECT DISTINCT ") + colunas
           + QStringLiteral(", ") + QString::fromLatin1(kCodigo) + QStringLiteral(" AS CODTCE, t.CODAUDESP AS IDFUNDO ")
           + origem + QStringLiteral(") X");
}

// The fund of a unit: none, "01" to "04", or "99" for any other.
QString fundo(const QString& idFundo)
{
    bool ok = false;
    const int n = idFundo.trimmed().toInt(&ok);
    if (idFundo.trimmed().isEmpty() || (ok && n == 0))
        return QString();
    if (ok && n >= 1 && n <= 4)
        return QStringLiteral("0") + QString::number(n);
    return QStringLiteral("99");
}

} // namespace UOCCentrosCusto_

QString Escritores::UOC_Tipo_Pelo_Tamanho(const TUnidadeUOC& u)
{
    return TModuloGerador::Escolher_Texto(u.codigo.size() == 5, QStringLiteral("2"), QStringLiteral("1"));
}

const TTabelaCampos<TUnidadeUOC>& Escritores::Registro_UOC_Centros_Custo()
{
    static const TTabelaCampos<TUnidadeUOC> t = {
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TUnidadeUOC::orgao>},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TUnidadeUOC::codigo>},
        {.nome = "idFundo", .tipo = u"ST", .tamanho = 2, .valor = Membro<&TUnidadeUOC::fundo>},
        {.nome = "descUnidadeSub", .tipo = u"ST", .tamanho = 50, .valor = Membro<&TUnidadeUOC::nome>},
        {.nome = "esubUnidade", .tipo = u"TF", .tamanho = 1, .valor = UOC_Tipo_Pelo_Tamanho},
    };
    return t;
}

std::vector<TTabelaRegistro> Escritores::Tabelas_UOC_Centros_Custo(const TTabelaCampos<TUnidadeUOC>& campos)
{
    return {Descrever(QStringLiteral("UOC"), QStringLiteral("10"), campos)};
}

void Escritores::GeraIP_UOC_Centros_Custo(TModuloGerador& dm)
{
    GeraIP_UOC_Centros_Custo_Campos(dm, Registro_UOC_Centros_Custo());
}

void Escritores::GeraIP_UOC_Centros_Custo_Campos(TModuloGerador& dm, const TTabelaCampos<TUnidadeUOC>& campos)
{
    using namespace UOCCentrosCusto_;
    using CamposCds::campo;
    if (!dm.Abrir_Arquivo())
        return;
    const QString entidade = QStringLiteral("te.EMPRESA, te.CODAUDESP AS CODORGAO");
    // The budget rows' units: a commitment's former unit counts.
    const QString orcamento = selecao(
        entidade, QStringLiteral("FROM DESDIS dd LEFT JOIN DESPES dp ON dp.FK_DESDIS = dd.PK_DESDIS "
                                 "LEFT JOIN TABUNIDADE t ON t.CODLO = COALESCE(dp.CODLO_ANT, dd.CODLO) "
                                 "LEFT JOIN TABEMPRESA te ON te.EMPRESA = dd.EMPRESA "
                                 "WHERE te.EMPRESA IS NOT NULL AND t.PODER <> '99' "
                                 "AND (dd.EXTRA = 'N' OR (dd.EXTRA = 'S' AND dd.BALCO LIKE '3211%'))"));
    const QString centros =
        selecao(entidade, QStringLiteral("FROM CENTROCUSTO cc "
                                         "LEFT JOIN TABUNIDADE t ON t.CODLO = cc.PODER || cc.ORGAO || cc.UNIDADE "
                                         "LEFT JOIN TABEMPRESA te ON te.EMPRESA = cc.EMPRESA "
                                         "WHERE te.EMPRESA IS NOT NULL AND t.PODER <> '99'"));
    const QString orgaos = selecao(QStringLiteral("CAST(:EMPRESA AS INTEGER) AS EMPRESA, "
                                                  "CAST(:CODORGAO AS VARCHAR(10)) AS CODORGAO"),
                                   QStringLiteral("FROM TABUNIDADE t WHERE t.PODER <> '99' AND t.UNIDADE = '00'"));
    dm.Abrir_Consulta(orcamento + QStringLiteral(" UNION ") + centros + QStringLiteral(" UNION ") + orgaos
                       + QStringLiteral(" ORDER BY 3, 1"),
                   dm.CdsAux,
                   {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                    {QStringLiteral("CODORGAO"), Variant(dm.CodigoSicom)}});
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    while (!dm.CdsAux.Eof()) {
        const QString codigo = campo(dm.CdsAux, "CODTCE");
        const QString nome = Remove_Quebra_Linha(campo(dm.CdsAux, "NOME").left(50));
        if (nome.isEmpty())
            dm.Gravar_Log({QStringLiteral("DESCRIÇÃO DA UNIDADE ORÇAMENTÁRIA"), QStringLiteral("NÃO INFORMADO."),
                        QStringLiteral("INFORMAR PARA ") + dm.CodigoSicom + QStringLiteral(".") + codigo
                            + QStringLiteral(" EM: MÓDULO ORÇAMENTO - DESPESA - TABELA - CÓDIGO LOCAL - UNIDADE OU "
                                             "SUBUNIDADE."),
                        false});
        const TUnidadeUOC u{.orgao = QString::number(campo(dm.CdsAux, "CODORGAO").trimmed().toInt()),
                            .codigo = codigo,
                            .fundo = fundo(campo(dm.CdsAux, "IDFUNDO")),
                            .nome = nome};
        dm.Gravar_Linha(Formata_Registro(campos, u), true);
        dm.Proximo_Registro();
    }
    // A file without records is still the court's empty-file record.
    if (dm.SeqLINHA == 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}
