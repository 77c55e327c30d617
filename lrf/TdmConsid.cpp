#include "lrf/TdmConsid.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/FuncoesTexto.h"
#include "lrf/DocumentoConsid.h"
#include "lrf/DocumentoLRF.h"
#include "platform/text/Regional.h"

namespace TdmConsid_ {

QString texto(const TClientDataSet& cds, const char* campo)
{
    return cds.FieldByName(QString::fromLatin1(campo)).AsString().trimmed();
}

bool contemCampo(const QStringList& campos, const char* nome)
{
    return campos.contains(QString::fromLatin1(nome), Qt::CaseInsensitive);
}

QStringList lista(std::initializer_list<const char*> nomes)
{
    QStringList l;
    for (const char* n : nomes)
        l << QString::fromLatin1(n);
    return l;
}

} // namespace TdmConsid_

TdmConsid::TdmConsid()
{
    cdsConsid.setName(QStringLiteral("cdsConsid"));
    cdsConsidOld.setName(QStringLiteral("cdsConsidOld"));
    cdsConsidOld2.setName(QStringLiteral("cdsConsidOld2"));
    cdsConsidNew.setName(QStringLiteral("cdsConsidNew"));
    DocumentoLRF::Declara(cdsConsid, DocumentoConsid::Campos(3));
}

int TdmConsid::versaoGravada() const
{
    if (!DocumentoLRF::Existe(DocumentoConsid::Nome))
        return 0;
    const QStringList campos = DocumentoLRF::CamposGravados(DocumentoConsid::Nome);
    const bool proclic = TdmConsid_::contemCampo(campos, "PROCLIC");
    const bool entidade = TdmConsid_::contemCampo(campos, "ENTIDADE");
    if (!proclic && !entidade)
        return 1;
    if (proclic && !entidade)
        return 2;
    return DocumentoConsid::VersaoAtual;
}

void TdmConsid::carregaXML()
{
    using DocumentoConsid::Campos;
    using DocumentoConsid::Nome;
    DocumentoLRF::Declara(cdsConsid, Campos(DocumentoConsid::VersaoAtual));
    const int versao = versaoGravada();
    if (versao == 0) {
        cdsConsid.Last();
        return;
    }
    if (versao < DocumentoConsid::VersaoAtual) {
        // Converted once: the rows go into the current field list and the
        // document is stored back in it.
        TClientDataSet& antigo = versao == 1 ? cdsConsidOld : cdsConsidOld2;
        DocumentoLRF::Declara(antigo, Campos(versao));
        DocumentoLRF::Carrega(antigo, Nome);
        DocumentoLRF::Declara(cdsConsidNew, Campos(DocumentoConsid::VersaoAtual));
        DocumentoLRF::CopiaRegistros(antigo, cdsConsidNew);
        if (antigo.IsEmpty())
            DocumentoLRF::Exclui(Nome);
        else
            DocumentoLRF::Grava(cdsConsidNew, Nome, false);
    }
    DocumentoLRF::Carrega(cdsConsid, Nome);
    cdsConsid.Last();
}

void TdmConsid::incluir()
{
    cdsConsid.Append();
}

void TdmConsid::alterar()
{
    cdsConsid.Edit();
}

bool TdmConsid::falha(const QString& mensagem, const char* controle)
{
    MsgErro = mensagem;
    ComponenteFocus = QString::fromLatin1(controle);
    Mostra_Mensagem(mensagem, mtWarning, {mbOK});
    return false;
}

bool TdmConsid::salvar()
{
    using TdmConsid_::texto;
    LimparMsgs();
    // What the window's controls hold reaches the record first.
    cdsConsid.updateRecord();
    const QString mesRemessa = texto(cdsConsid, "MES_REMESSA");
    const QString anoRemessa = texto(cdsConsid, "ANO_REMESSA");
    const QString mesConsid = texto(cdsConsid, "MES_CONSID");
    const QString anoConsid = texto(cdsConsid, "ANO_CONSID");
    const QString modulo = texto(cdsConsid, "MODULO");

    if (mesRemessa.isEmpty())
        return falha(QStringLiteral("Informe o MÊS em que será gerado e enviado o arquivo \"CONSID - Considerações\"!"),
                     "cbMesRemessa");
    if (anoRemessa.isEmpty())
        return falha(QStringLiteral("Informe o ANO em que será gerado e enviado o arquivo \"CONSID - Considerações\"!"),
                     "edAnoRemessa");
    if (modulo.isEmpty())
        return falha(QStringLiteral("Informe o MÓDULO!"), "cbModulo");
    if (texto(cdsConsid, "ARQUIVO").isEmpty())
        return falha(QStringLiteral("Informe o ARQUIVO!"), "cbArquivo");
    if (texto(cdsConsid, "CONSIDERACOES").isEmpty())
        return falha(QStringLiteral("Informe as CONSIDERAÇÕES!"), "memoConsid");
    if (mesConsid.isEmpty() && QStringLiteral("AM, BALANCETE").contains(modulo))
        return falha(QStringLiteral("Informe o MÊS a que se referem as considerações informadas!"), "cbMesConsid");
    if (anoConsid.isEmpty() && QStringLiteral("AM, IP, BALANCETE").contains(modulo))
        return falha(QStringLiteral("Informe o ANO a que se referem as considerações informadas!"), "edAnoConsid");
    const int anoR = cdsConsid.FieldByName(QStringLiteral("ANO_REMESSA")).AsInteger();
    if (!anoConsid.isEmpty()) {
        const int anoC = cdsConsid.FieldByName(QStringLiteral("ANO_CONSID")).AsInteger();
        if (anoC > anoR)
            return falha(QStringLiteral("O ANO a que se referem as considerações não pode ser maior que o ANO em que o "
                                        "arquivo CONSID será enviado!"),
                         "edAnoConsid");
        if (anoC == anoR && !mesConsid.isEmpty() && Regional::StrToInt(mesConsid) > Regional::StrToInt(mesRemessa))
            return falha(QStringLiteral("O MÊS a que se referem as considerações não pode ser maior que o MÊS em que o "
                                        "arquivo CONSID será enviado!"),
                         "cbMesConsid");
    }

    cdsConsid.Post();
    if (!DocumentoLRF::Grava(cdsConsid, DocumentoConsid::Nome, true)) {
        // The store kept its document: the row stays in edit until it is
        // stored or the typing is cancelled.
        MsgErro = QStringLiteral("Erro ao salvar os dados!");
        cdsConsid.Edit();
        return false;
    }
    return true;
}

bool TdmConsid::excluir()
{
    LimparMsgs();
    if (cdsConsid.RecNo() < 1) {
        Mostra_Mensagem(QStringLiteral("Não há nenhum registro selecionado!"), mtWarning, {mbOK});
        return false;
    }
    if (Pergunta(QStringLiteral("Deseja realmente excluir esse registro?"), mtConfirmation, {mbYes, mbNo}, mbYes)
        != mrYes)
        return false;
    cdsConsid.Delete();
    // One message tells the outcome; a refused store keeps the row, which
    // the reload brings back.
    const bool ok = DocumentoLRF::Grava(cdsConsid, DocumentoConsid::Nome, false);
    if (ok)
        Mostra_Mensagem(QStringLiteral("Registro excluído com Sucesso!"), mtInformation, {mbOK});
    else
        Mostra_Mensagem(QStringLiteral("Erro ao salvar os dados!"), mtError, {mbOK});
    carregaXML();
    cdsConsid.Last();
    return ok;
}

const QStringList& TdmConsid::CodigosModulo()
{
    static const QStringList c = TdmConsid_::lista({"IP", "AIP", "AM", "BALANCETE", "EDITAL"});
    return c;
}

const QStringList& TdmConsid::LegendasModulo()
{
    static const QStringList l = {QStringLiteral("INSTRUMENTOS DE PLANEJAMENTO"), QStringLiteral("INCLUSÃO DE PROGRAMAS"),
                                  QStringLiteral("ACOMPANHAMENTO MENSAL"), QStringLiteral("BALANCETE CONTÁBIL"),
                                  QStringLiteral("EDITAL E LICITAÇÃO")};
    return l;
}

const QStringList& TdmConsid::LegendasMes()
{
    static const QStringList l = {
        QStringLiteral("01 - Janeiro"),  QStringLiteral("02 - Fevereiro"), QStringLiteral("03 - Março"),
        QStringLiteral("04 - Abril"),    QStringLiteral("05 - Maio"),      QStringLiteral("06 - Junho"),
        QStringLiteral("07 - Julho"),    QStringLiteral("08 - Agosto"),    QStringLiteral("09 - Setembro"),
        QStringLiteral("10 - Outubro"),  QStringLiteral("11 - Novembro"),  QStringLiteral("12 - Dezembro")};
    return l;
}

const QStringList& TdmConsid::ValoresMes()
{
    static const QStringList v = [] {
        QStringList m;
        for (int i = 1; i <= 12; ++i)
            m << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        return m;
    }();
    return v;
}

QStringList TdmConsid::ArquivosDoModulo(const QString& modulo, int ano)
{
    using TdmConsid_::lista;
    if (modulo == QLatin1String("IP"))
        return lista({"IDE", "ORGAO", "LPP", "LOA", "LDO", "UOC", "PRO", "AMP", "DSP", "REC", "MTFIS", "RFIS",
                      "MTBIARREC", "CONSID"});
    if (modulo == QLatin1String("AIP")) {
        QStringList l = lista({"IDE", "INCPRO", "INCAMP", "IUOC"});
        if (ano >= 2019)
            l << QStringLiteral("INCUTE");
        l << QStringLiteral("CONSID");
        return l;
    }
    if (modulo == QLatin1String("AM")) {
        QStringList l = lista({"IDE"});
        if (ano < 2025)
            l << QStringLiteral("PESSOA");
        l << lista({"ORGAO", "CONSOR", "PAREC", "REC", "ARC", "LAO", "AOC"});
        if (ano < 2025)
            l << lista({"ITEM", "REGLIC", "ABERLIC", "RESPLIC", "HABLIC", "JULGLIC", "HOMOLIC", "PARELIC", "REGADESAO",
                        "DISPENSA"});
        l << lista({"CONTRATOS", "CONV", "CTB", "CAIXA", "CUTE", "EMP", "ANL", "RSP", "LQD", "ALQ", "EXT", "AEX",
                    "OPS", "AOP", "OBELAC", "AOB", "NTF", "CVC", "DDC", "PARPPS", "DCLRF", "CRONEM", "METAREAL",
                    "IDERP", "CONGE", "TCE", "CONSID"});
        if (ano >= 2022)
            l << lista({"CONCIBANC", "DIPR"});
        if (ano >= 2021)
            l << lista({"REL_ENSINO_REC", "REL_ENSINO_DSP", "REL_SAUDE_REC", "REL_SAUDE_DSP", "REL_FUNDEB",
                        "REL_DSP_PESSOAL"});
        return l;
    }
    if (modulo == QLatin1String("BALANCETE"))
        return lista({"IDE", "FUNDOS", "BALANCETE", "CONSID"});
    if (modulo == QLatin1String("EDITAL") && ano >= 2025)
        return lista({"IDE", "REGLIC", "ABERLIC", "RESPLIC", "PARTLIC", "JULGLIC", "HABLIC", "HOMOLIC", "PARELIC",
                      "REGADESAO", "DISPENSA", "CONSID"});
    return {};
}

bool TdmConsid::MostraProcesso(const QString& modulo, int ano)
{
    return modulo == QLatin1String("EDITAL") && ano >= 2025;
}

QString TdmConsid::NormalizaProcesso(const QString& texto, const QString& exercicio)
{
    const QString aparado = texto.trimmed();
    if (aparado.isEmpty() || aparado == QLatin1String("/"))
        return texto;
    // Typed in the mask "NNNNNN/AA" the number and the year are read by
    // position; a shorter number before the "/" ("12/24") is read up to it,
    // so that its digits do not run into the year's.
    const qsizetype barra = aparado.indexOf(QLatin1Char('/'));
    const QString parteNumero = barra < 0 ? texto.left(6) : aparado.left(barra).left(6);
    QString parteAno = barra < 0 ? texto.mid(7, 2).trimmed() : aparado.mid(barra + 1).trimmed();
    // No digit in the number raises the conversion error.
    const QString numero =
        QStringLiteral("%1").arg(Regional::StrToInt(Somente_Numeros(parteNumero)), 6, 10, QLatin1Char('0'));
    if (parteAno.isEmpty())
        return numero + QLatin1Char('/') + exercicio.mid(2, 2);
    const int ano = Regional::StrToInt(parteAno);
    return numero + QLatin1Char('/') + QStringLiteral("%1").arg(ano % 100, 2, 10, QLatin1Char('0'));
}
