// 4.21 CONV: the agreements the entity received (10) with their grantors
// (11) and their amendments (20); each value leaves out the agreement's
// counterpart, and the grantors go to the persons file.
// Unlike 2019: record 10 sends no fund source and is checked for its
// signature date alone; record 11 sends the document type 2 for every
// grantor with the digits of its tax number, its sphere federal, state or
// municipal only (no grantor abroad, no description of one); the checks of
// records 10 and 11 are captioned as record 20's; no December forecasts (30,
// 31).
#include "generators/2018/Registros2018.h"
#include "generators/2018/TdmGera2018.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/arquivos/AM/CONV/AditivosSemCodigo.h"
#include "generators/common/arquivos/AM/Convenios.h"
#include "generators/common/modulo/CamposCds.h"

namespace CONV_2018_ {

using CamposCds::campo;

const QString kOnde = QStringLiteral("Informar em: Módulo Contas - Cad. Auxiliares - Convênios/Termos");

// The agreement of CdsAux's row (record 10) or its grantor of CdsAux1's
// (record 11): the agreement's key and its value less its counterpart.
struct TConvenio {
    TClientDataSet& cds;
    QString orgao{};
    QString codigo{};
    QString valor{};
};

QString codigo(const TConvenio& v) { return v.codigo; }
QString orgao(const TConvenio& v) { return v.orgao; }
// The court's form of the number when the agreement has it.
QString numero(const TConvenio& v)
{
    const QString padrao = campo(v.cds, "NUMCONV_PADRAOTCE");
    return padrao.trimmed().isEmpty() ? campo(v.cds, "NUMCONV") : padrao;
}
QString assinatura(const TConvenio& v) { return campo(v.cds, "DTASSI"); }
QString objeto(const TConvenio& v) { return campo(v.cds, "ESPECIF"); }
QString inicio(const TConvenio& v) { return campo(v.cds, "DATA"); }
QString fim(const TConvenio& v) { return campo(v.cds, "DTVENC"); }
QString valor(const TConvenio& v) { return v.valor; }
QString contrapartida(const TConvenio& v) { return CamposCds::valorArredondado(v.cds, "VALORCONTRAPARTIDA"); }
QString tipoDocumento(const TConvenio&) { return QStringLiteral("2"); }
QString documento(const TConvenio& v) { return Somente_Numeros(campo(v.cds, "INSMF")); }
QString esfera(const TConvenio& v)
{
    const QString tipo = campo(v.cds, "TIPOESFERA");
    if (tipo == QLatin1String("F"))
        return QStringLiteral("1");
    if (tipo == QLatin1String("E"))
        return QStringLiteral("2");
    if (tipo == QLatin1String("M"))
        return QStringLiteral("3");
    return QString();
}

const TTabelaCampos<TConvenio>& Registro10()
{
    using V = TConvenio;
    static const TTabelaCampos<V> campos = {
        {"tipoRegistro", u"TF", 2, Fixo<u'1', u'0'>},
        {"codConvenio", u"ST", 15, codigo},
        {"codOrgao", u"TF", 2, orgao},
        {"nroConvenio", u"ST", 30, numero},
        {"dataAssinatura", u"DS", 8, assinatura},
        {"objetoConvenio", u"ST", 500, objeto},
        {"dataIniVigencia", u"DS", 8, inicio},
        {"dataFimVigencia", u"DS", 8, fim},
        {"vlConvenio", u"VL", 14, valor},
        {"vlContraPartida", u"VL", 14, contrapartida},
    };
    return campos;
}

const TTabelaCampos<TConvenio>& Registro11()
{
    using V = TConvenio;
    static const TTabelaCampos<V> campos = {
        {"tipoRegistro", u"TF", 2, Fixo<u'1', u'1'>},
        {"codConvenio", u"ST", 15, codigo},
        {"tipoDocumento", u"IN", 1, tipoDocumento},
        {"nroDocumento", u"ST", 14, documento},
        {"esfera", u"ST", 1, esfera},
        {"valorConcedido", u"VL", 14, valor},
    };
    return campos;
}

void erro(TModuloGerador& dm, const QString& legenda)
{
    dm.Gravar_Log({legenda, QStringLiteral("NÃO INFORMADO."), kOnde, false});
}

// The agreements of the period (10), each followed by its grantors (11).
void Convenios_Do_Periodo(TdmGera2018& dm)
{
    const Variant empresa{qint64(dm.CodEntidade)};
    dm.Abrir_Consulta(QStringLiteral("SELECT c.CONVENIO, c.DB, c.NUMCONV, c.NUMCONV_PADRAOTCE, c.DTASSI, c.ESPECIF, "
                                     "c.DATA, c.DTVENC, c.VALOR, c.VALORCONTRAPARTIDA FROM CADCONV c "
                                     "WHERE c.TIPO BETWEEN 4 AND 7 AND c.EMPRESA = :EMPRESA AND")
                          + Convenios::Devido(QStringLiteral("c"), QStringLiteral("DTASSI"))
                          + dm.SQL_Da_Base(QStringLiteral("c")) + QStringLiteral(" ORDER BY c.CONVENIO"),
                      dm.CdsAux,
                      {{QStringLiteral("EMPRESA"), empresa},
                       {QStringLiteral("INI"), Variant(Convenios::Data(dm.DataINI))},
                       {QStringLiteral("FIM"), Variant(Convenios::Data(dm.DataFIM))}});
    // The grantors of the entity's agreements, picked per agreement by code
    // and base: another entity's agreement of the same code keeps its own.
    dm.Abrir_Consulta(QStringLiteral("SELECT c.CONVENIO, c.DB, c.TIPOESFERA, f.CODIF, f.INSMF "
                                     "FROM CADCONV c JOIN DESFOR f ON f.CODIF = c.CODIF_CONC AND f.DB = c.DB "
                                     "WHERE c.EMPRESA = :EMPRESA")
                          + dm.SQL_Da_Base(QStringLiteral("c")) + QStringLiteral(" ORDER BY c.CONVENIO, f.CODIF"),
                      dm.CdsAux1, {{QStringLiteral("EMPRESA"), empresa}});
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    while (!dm.CdsAux.Eof()) {
        const QString chave = campo(dm.CdsAux, "CONVENIO");
        const QString base = campo(dm.CdsAux, "DB");
        const auto centavos = [&dm](const char* coluna) {
            return Arredonda(dm.CdsAux.FieldByName(QLatin1StringView(coluna)).AsFloat(), 2);
        };
        const QString liquido = Formata_Valor(centavos("VALOR") - centavos("VALORCONTRAPARTIDA"), 2);
        const TConvenio convenio{.cds = dm.CdsAux, .orgao = dm.CodigoSicom, .codigo = chave, .valor = liquido};
        if (Convenios::Falta(assinatura(convenio)))
            erro(dm, QStringLiteral("Data de assinatura do convênio código: ") + chave);
        dm.Gravar_Linha(Formata_Registro(Registro10(), convenio), true);
        ++dm.Contador;
        for (dm.CdsAux1.First(); !dm.CdsAux1.Eof(); dm.CdsAux1.Next()) {
            if (campo(dm.CdsAux1, "CONVENIO") != chave || campo(dm.CdsAux1, "DB") != base)
                continue;
            dm.Adicionar_Fornecedor_Remessa(campo(dm.CdsAux1, "CODIF"));
            const TConvenio concedente{.cds = dm.CdsAux1, .orgao = dm.CodigoSicom, .codigo = chave, .valor = liquido};
            if (Convenios::Falta(esfera(concedente)))
                erro(dm, QStringLiteral("Esfera do concedente do convênio código: ") + chave);
            dm.Gravar_Linha(Formata_Registro(Registro11(), concedente), true);
            ++dm.Contador;
        }
        dm.Proximo_Registro();
    }
    dm.CdsAux1.Close();
}

} // namespace CONV_2018_

std::vector<TTabelaRegistro> CONV_2018_::Tabelas()
{
    const QString c = QStringLiteral("CONV");
    return {Descrever(c, QStringLiteral("10"), Registro10()), Descrever(c, QStringLiteral("11"), Registro11()),
            Descrever(c, QStringLiteral("20"), Escritores::Registro20_CONV_Sem_Codigo())};
}

void TdmGera2018::GeraAM_CONV()
{
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    CONV_2018_::Convenios_Do_Periodo(*this);
    Escritores::Aditivos_CONV_Sem_Codigo(*this);
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
