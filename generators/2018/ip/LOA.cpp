// 4.04 LOA: the budget law of the exercise (record 10) and the
// supplementation it authorises (record 11), from the first row of the
// budget parameters; both records go out even without one.
// Unlike 2019: the law's number is numeric (IN 6), not a text.
// Records: registro10 and registro11, this year's own tables.
#include "generators/2018/Registros2018.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

namespace IP_LOA_2018_ {

struct TValores {
    QString lei{};
    QString dataLei{};
    QString dataPublicacao{};
    QString discriDespLOA{};
    QString tipoAutorizacao{};
    QString percentual{};
};

const TTabelaCampos<TValores>& registro10()
{
    static const TTabelaCampos<TValores> t = {
        {.nome = "tipoRegistro", .tipo = u"ST", .tamanho = 2, .valor = Fixo<u'1', u'0'>},
        {.nome = "nroLeiOrcamento", .tipo = u"IN", .tamanho = 6, .valor = Membro<&TValores::lei>},
        {.nome = "dataLeiOrcamento", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataLei>},
        {.nome = "dataPubLeiOrcamento", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataPublicacao>},
        {.nome = "discriDespLOA", .tipo = u"IN", .tamanho = 1, .valor = Membro<&TValores::discriDespLOA>},
    };
    return t;
}

const TTabelaCampos<TValores>& registro11()
{
    static const TTabelaCampos<TValores> t = {
        {.nome = "tipoRegistro", .tipo = u"ST", .tamanho = 2, .valor = Fixo<u'1', u'1'>},
        {.nome = "tipoAutorizacao", .tipo = u"IN", .tamanho = 1, .valor = Membro<&TValores::tipoAutorizacao>},
        {.nome = "percentualAutorizado", .tipo = u"VL2", .tamanho = 6, .valor = Membro<&TValores::percentual>},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("LOA"), QStringLiteral("10"), registro10()),
            Descrever(QStringLiteral("LOA"), QStringLiteral("11"), registro11())};
}

// The law's number as the numeric field takes it. The numeric field keeps
// every digit and cuts none, so a number written with its year ("1234/2017")
// would overflow the six digits with the year's: the number before the "/"
// goes then. False when even that does not fit.
bool Numero_Lei(const QString& lei, QString& numero)
{
    numero = lei;
    if (Somente_Numeros(lei).size() <= 6)
        return true;
    const qsizetype barra = lei.indexOf(QLatin1Char('/'));
    if (barra < 0)
        return false;
    const QString antes = Somente_Numeros(lei.left(barra));
    if (antes.isEmpty() || antes.size() > 6)
        return false;
    numero = lei.left(barra);
    return true;
}

void GeraIP_LOA(TModuloGerador& dm)
{
    using CamposCds::campo;
    using CamposCds::data;
    if (!dm.Abrir_Arquivo())
        return;
    dm.Abrir_Consulta(QStringLiteral("SELECT LEI, DTLEI, DTPUBLICACAO, DOTACAO, PERCE FROM PARAMORC"), dm.CdsAux);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    // Only the first row counts; without one the checks fire and both
    // records still go out, from empty values: the appropriations by
    // element (1) or not (2) and the authorisation always of kind 1 are
    // the row's.
    const bool comLinha = !dm.CdsAux.IsEmpty();
    const QString lei = campo(dm.CdsAux, "LEI");
    TValores v{.dataLei = data(dm.CdsAux, "DTLEI"),
               .dataPublicacao = data(dm.CdsAux, "DTPUBLICACAO"),
               .discriDespLOA = !comLinha                                       ? QString()
                                : campo(dm.CdsAux, "DOTACAO") == QLatin1String("E") ? QStringLiteral("1")
                                                                                    : QStringLiteral("2"),
               .tipoAutorizacao = comLinha ? QStringLiteral("1") : QString(),
               .percentual = Formata_Valor(dm.CdsAux.FieldByName(QStringLiteral("PERCE")).AsFloat(), 2)};
    const bool cabe = Numero_Lei(lei, v.lei);
    const QString naoInformado = QStringLiteral("NÃO INFORMADO.");
    const QString conserto = QStringLiteral("INFORMAR EM: MÓDULO ORÇAMENTO - PARAMETROS - ORÇAMENTÁRIO. ");
    if (Texto_Em_Branco(lei))
        dm.Gravar_Log({QStringLiteral("LEI DA LOA"), naoInformado, conserto, false});
    if (Texto_Em_Branco(v.dataLei))
        dm.Gravar_Log({QStringLiteral("DATA DA LOA"), naoInformado, conserto, false});
    if (Texto_Em_Branco(v.dataPublicacao))
        dm.Gravar_Log({QStringLiteral("DATA DA LEI DE PUBLICAÇÃO DA LOA"), naoInformado, conserto, false});
    // A number the court's six digits cannot hold is told, not cut into another law's.
    if (!cabe)
        dm.Gravar_Log({QStringLiteral("LEI DA LOA"), QStringLiteral("NÚMERO COM MAIS DE 6 DÍGITOS."), conserto, false});
    dm.Gravar_Linha(Formata_Registro(registro10(), v), true);
    dm.Gravar_Linha(Formata_Registro(registro11(), v), true);
    dm.Proximo_Registro();
    dm.Fechar_Arquivo();
}

} // namespace IP_LOA_2018_
