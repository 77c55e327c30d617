// CONV of the layouts whose agreement takes its own source: the agreements
// the entity received (10) with their grantors (11), their amendments (20,
// 21) and, in December, the revenue forecasts of the agreements' funding
// sources (30, 31); the grantors written go into the run's persons list.
// The agreement's source is its own (source code and application group,
// three digits), not its first detail's, with the sources the court accepts
// in the advice; the grantor is the supplier of the agreement's grantor code
// and record 11 sends its document type; an amendment's updated value is the
// amendment's, else the agreement's, and its updated counterpart the
// agreement's own, without the amendments'; the forecasts' source has three
// digits.
// Records: registro10 (the agreement), registro11 (its grantor) below;
// records 20, 21, 30 and 31 the shared walk writes, 20 and 30 from the
// tables below.
#include "generators/common/arquivos/AM/CONV/ConveniosFontePropria.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/arquivos/AM/CONV/CONV.h"
#include "generators/common/arquivos/AM/Convenios.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TListasRemessa.h"

namespace ConveniosFontePropria_ {

using Escritores::TAditivoCONV;
using Escritores::TPrevisaoCONV;

const QString kOnde = QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CAD. AUXILIARES - CONVÊNIOS/TERMOS");

using TConvenio = Escritores::TConvenioCONV;

QString campo(const TConvenio& v, const char* nome) { return CamposCds::campo(v.cds, nome); }

namespace Campos10 {
QString codigo(const TConvenio& v) { return v.codigo; }
QString orgao(const TConvenio& v) { return v.dm.CodigoSicom; }
// The court's form of the number when the agreement has it.
QString numero(const TConvenio& v)
{
    const QString padrao = campo(v, "NUMCONV_PADRAOTCE");
    return padrao.trimmed().isEmpty() ? campo(v, "NUMCONV") : padrao;
}
QString assinatura(const TConvenio& v) { return campo(v, "DTASSI"); }
QString objeto(const TConvenio& v) { return campo(v, "ESPECIF"); }
QString inicio(const TConvenio& v) { return campo(v, "DATA"); }
QString fim(const TConvenio& v) { return campo(v, "DTVENC"); }
QString fonte(const TConvenio& v) { return campo(v, "FONTE"); }
QString valor(const TConvenio& v) { return v.valor; }
QString contrapartida(const TConvenio& v) { return CamposCds::valor(v.cds, "VALORCONTRAPARTIDA"); }
} // namespace Campos10

namespace Campos11 {
bool exterior(const TConvenio& v) { return campo(v, "TIPOESFERA") == QLatin1String("X"); }
// A grantor abroad has a name, not a document.
QString tipoDocumento(const TConvenio& v) { return exterior(v) ? QString() : QStringLiteral("2"); }
QString documento(const TConvenio& v) { return exterior(v) ? QString() : campo(v, "AUDESP_NUMERO"); }
QString esfera(const TConvenio& v)
{
    static const QHash<QString, QString> esferas = {{QStringLiteral("F"), QStringLiteral("1")},
                                                    {QStringLiteral("E"), QStringLiteral("2")},
                                                    {QStringLiteral("M"), QStringLiteral("3")},
                                                    {QStringLiteral("X"), QStringLiteral("4")},
                                                    {QStringLiteral("P"), QStringLiteral("5")}};
    return esferas.value(campo(v, "TIPOESFERA"));
}
QString nomeExterior(const TConvenio& v) { return exterior(v) ? campo(v, "NOMEFOR") : QString(); }
} // namespace Campos11

const TTabelaCampos<TConvenio>& Registro10()
{
    using V = TConvenio;
    static const TTabelaCampos<V> campos = {
        {"tipoRegistro", u"TF", 2, Fixo<u'1', u'0'>},
        {"codConvenio", u"ST", 15, Campos10::codigo},
        {"codOrgao", u"TF", 2, Campos10::orgao},
        {"nroConvenio", u"ST", 30, Campos10::numero},
        {"dataAssinatura", u"DS", 8, Campos10::assinatura},
        {"objetoConvenio", u"ST", 500, Campos10::objeto},
        {"dataInicioVigencia", u"DS", 8, Campos10::inicio},
        {"dataFinalVigencia", u"DS", 8, Campos10::fim},
        {"codFontRecursos", u"ST", 3, Campos10::fonte},
        {"vlConvenio", u"VL", 14, Campos10::valor},
        {"vlContrapartida", u"VL", 14, Campos10::contrapartida},
    };
    return campos;
}

const TTabelaCampos<TConvenio>& Registro11()
{
    using V = TConvenio;
    static const TTabelaCampos<V> campos = {
        {"tipoRegistro", u"TF", 2, Fixo<u'1', u'1'>},
        {"codConvenio", u"ST", 15, Campos10::codigo},
        {"tipoDocumento", u"IN", 1, Campos11::tipoDocumento},
        {"nroDocumento", u"ST", 14, Campos11::documento},
        {"esferaConcedente", u"ST", 1, Campos11::esfera},
        {"dscExterior", u"ST", 120, Campos11::nomeExterior},
        {"valorConcedido", u"VL", 14, Campos10::valor},
    };
    return campos;
}

// The shared record 20 but the counterpart, the agreement's own.
const TTabelaCampos<TAditivoCONV>& Registro20()
{
    using V = TAditivoCONV;
    static const TTabelaCampos<V> campos = [] {
        TTabelaCampos<V> c = Escritores::Campos_Aditivo_CONV();
        for (TCampo<V>& campo : c) {
            if (QLatin1String(campo.nome) == QLatin1String("valorAtualizado"))
                campo.valor = Membro<&V::valorAditivoOuConvenio>;
            if (QLatin1String(campo.nome) == QLatin1String("vlContraAtualizado"))
                campo.valor = Membro<&V::contrapartidaConvenio>;
        }
        return c;
    }();
    return campos;
}

// The shared record 30 with the source in three digits.
const TTabelaCampos<TPrevisaoCONV>& Registro30()
{
    static const TTabelaCampos<TPrevisaoCONV> campos =
        Com_Tamanho(Escritores::Campos_Previsao_CONV(), "codFontRecursos", 3);
    return campos;
}

} // namespace ConveniosFontePropria_

std::vector<TTabelaRegistro> Escritores::Tabelas_CONV_Fonte_Propria()
{
    using namespace ConveniosFontePropria_;
    return {Descrever(QStringLiteral("CONV"), QStringLiteral("10"), Registro10()),
            Descrever(QStringLiteral("CONV"), QStringLiteral("11"), Registro11()),
            Descrever(QStringLiteral("CONV"), QStringLiteral("20"), Registro20()),
            Descrever(QStringLiteral("CONV"), QStringLiteral("30"), Registro30())};
}

namespace ConveniosFontePropria_ {

void registro10(const TConvenio& v)
{
    Escritores::Verificar_Convenio_CONV(v, QStringLiteral("\"122\", \"123\", \"124\", \"142\", \"163\""));
    v.dm.Gravar_Linha(Formata_Registro(Registro10(), v), true);
}

void registro11(const TConvenio& v)
{
    Escritores::Verificar_Concedente_CONV(v);
    v.dm.Gravar_Linha(Formata_Registro(Registro11(), v), true);
}

} // namespace ConveniosFontePropria_

const TTabelaCampos<Escritores::TAditivoCONV>& Escritores::Registro20_CONV_Fonte_Propria()
{
    return ConveniosFontePropria_::Registro20();
}

const TTabelaCampos<Escritores::TPrevisaoCONV>& Escritores::Registro30_CONV_Fonte_Propria()
{
    return ConveniosFontePropria_::Registro30();
}

const TTabelaCampos<Escritores::TConvenioCONV>& Escritores::Registro10_CONV_Fonte_Propria()
{
    return ConveniosFontePropria_::Registro10();
}

const TTabelaCampos<Escritores::TConvenioCONV>& Escritores::Registro11_CONV_Fonte_Propria()
{
    return ConveniosFontePropria_::Registro11();
}

void Escritores::Verificar_Convenio_CONV(const TConvenioCONV& v, const QString& fontesAceitas)
{
    using namespace ConveniosFontePropria_;
    const auto erro = [&](const QString& campo, bool falta, const QString& onde) {
        if (falta)
            v.dm.Gravar_Log({QStringLiteral("(10) ") + campo + QStringLiteral(" DO CONVÊNIO CÓDIGO: ") + v.codigo,
                             QStringLiteral("NÃO INFORMADO."), onde, false});
    };
    using Convenios::Falta;
    erro(QStringLiteral("DATA DE ASSINATURA"), Falta(Campos10::assinatura(v)), kOnde);
    erro(QStringLiteral("OBJETO"), Falta(Campos10::objeto(v)), kOnde);
    erro(QStringLiteral("DATA INICIAL DA VIGÊNCIA"), Falta(Campos10::inicio(v)), kOnde);
    erro(QStringLiteral("DATA FINAL DA VIGÊNCIA"), Falta(Campos10::fim(v)), kOnde);
    erro(QStringLiteral("CÓDIGO DA FONTE DE RECURSOS"), Falta(Campos10::fonte(v)),
         kOnde + QStringLiteral(". FONTES ACEITAS: ") + fontesAceitas);
}

void Escritores::Verificar_Concedente_CONV(const TConvenioCONV& v)
{
    using namespace ConveniosFontePropria_;
    if (Convenios::Falta(Campos11::esfera(v)))
        v.dm.Gravar_Log({QStringLiteral("(11) ESFERA DO CONCEDENTE DO CONVÊNIO CÓDIGO: ") + v.codigo,
                         QStringLiteral("NÃO INFORMADO."), kOnde, false});
}

void Escritores::Convenios_CONV(TModuloGerador& dm, void (*registro10)(const TConvenioCONV&),
                                void (*registro11)(const TConvenioCONV&))
{
    using namespace ConveniosFontePropria_;
    // The module of a year that reports the persons it cites.
    TListasRemessa& listas = dynamic_cast<TListasRemessa&>(dm);
    const Variant empresa{qint64(dm.CodEntidade)};
    dm.Abrir_Consulta(QStringLiteral("SELECT c.CONVENIO, c.DB, c.NUMCONV, c.NUMCONV_PADRAOTCE, c.DTASSI, c.ESPECIF, "
                                     "c.DATA, c.DTVENC, c.VALOR, c.VALORCONTRAPARTIDA, ")
                          // The layout's source of three digits, whatever the exercise:
                          // that of the last year of three-digit sources.
                          + dm.SQL_Fonte_Recurso(QStringLiteral("c"), false,
                                                 QString::number(TModuloGerador::kFonteTresDigitosAte))
                          + QStringLiteral(" AS FONTE FROM CADCONV c "
                                           "WHERE c.TIPO BETWEEN 4 AND 7 AND c.EMPRESA = :EMPRESA AND")
                          + Convenios::Devido(QStringLiteral("c"), QStringLiteral("DTASSI"))
                          + dm.SQL_Da_Base(QStringLiteral("c")) + QStringLiteral(" ORDER BY c.CONVENIO"),
                      dm.CdsAux,
                      {{QStringLiteral("EMPRESA"), empresa},
                       {QStringLiteral("INI"), Variant(Convenios::Data(dm.DataINI))},
                       {QStringLiteral("FIM"), Variant(Convenios::Data(dm.DataFIM))}});
    // The grantors of the entity's agreements, picked per agreement by code
    // and base: another entity's agreement of the same code keeps its own.
    dm.Abrir_Consulta(QStringLiteral("SELECT c.CONVENIO, c.DB, c.TIPOESFERA, f.CODIF, f.AUDESP_NUMERO, f.NOMEFOR "
                                     "FROM CADCONV c JOIN DESFOR f ON f.CODIF = c.CODIF_CONC AND f.DB = c.DB "
                                     "WHERE c.EMPRESA = :EMPRESA")
                          + dm.SQL_Da_Base(QStringLiteral("c")) + QStringLiteral(" ORDER BY c.CONVENIO, f.CODIF"),
                      dm.CdsAux1, {{QStringLiteral("EMPRESA"), empresa}});
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    while (!dm.CdsAux.Eof()) {
        const QString codigo = CamposCds::campo(dm.CdsAux, "CONVENIO");
        const QString base = CamposCds::campo(dm.CdsAux, "DB");
        const QString valor = CamposCds::valor(dm.CdsAux, "VALOR");
        const auto centavos = [&dm](const char* coluna) {
            return Arredonda(dm.CdsAux.FieldByName(QLatin1StringView(coluna)).AsFloat(), 2);
        };
        const QString semContrapartida = Formata_Valor(centavos("VALOR") - centavos("VALORCONTRAPARTIDA"), 2);
        registro10({.dm = dm, .cds = dm.CdsAux, .codigo = codigo, .valor = valor, .valorSemContrapartida = semContrapartida});
        for (dm.CdsAux1.First(); !dm.CdsAux1.Eof(); dm.CdsAux1.Next()) {
            if (CamposCds::campo(dm.CdsAux1, "CONVENIO") != codigo || CamposCds::campo(dm.CdsAux1, "DB") != base)
                continue;
            listas.Adicionar_Fornecedor_Remessa(CamposCds::campo(dm.CdsAux1, "CODIF"));
            registro11({.dm = dm, .cds = dm.CdsAux1, .codigo = codigo, .valor = valor,
                        .valorSemContrapartida = semContrapartida});
            ++dm.Contador;
        }
        ++dm.Contador;
        dm.Proximo_Registro();
    }
    dm.CdsAux1.Close();
}

void Escritores::Convenios_CONV_Fonte_Propria(TModuloGerador& dm)
{
    Convenios_CONV(dm, ConveniosFontePropria_::registro10, ConveniosFontePropria_::registro11);
}

void Escritores::GeraAM_CONV_Fonte_Propria(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    Convenios_CONV_Fonte_Propria(dm);
    Aditivos_CONV(dm, {}, Registro20_CONV_Fonte_Propria());
    // The untied rest of December's forecasts: only the lines that forecast
    // more than their agreements take part.
    if (dm.mesAtu == QLatin1String("12"))
        Previsoes_CONV(dm,
                       {.filtro = dm.SQL_Fonte_Convenio(QStringLiteral("r")) + dm.SQL_Da_Base(QStringLiteral("r")),
                        .valores = {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}},
                        .restoPositivo = true},
                       Registro30_CONV_Fonte_Propria());
    if (dm.Contador <= 0)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}
