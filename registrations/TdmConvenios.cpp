#include "registrations/TdmConvenios.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "registrations/GravacaoCadastro.h"

#include <QStringList>

namespace TdmConvenios_ {

const QString kSqlConvenio = QStringLiteral("SELECT PK_CADCONV, DB, CONVENIO, NUMCONV, NUMCONV_PADRAOTCE, ANO, NOME, "
                                            "DTASSI, DTENVIO_TCE FROM CADCONV ORDER BY PK_CADCONV");
const QString kSqlAditivo = QStringLiteral("SELECT PK_CADCONVADITAMENTO, DB, CONVENIO, TERMO, DTLAN, DTENVIO_TCE "
                                           "FROM CADCONVADITAMENTO ORDER BY PK_CADCONVADITAMENTO");
const QString kSqlRecorcConvenio =
    QStringLiteral("SELECT PK_RECORC_CONVENIO, DB, FICHA, CONVENIO, VALORPREV FROM RECORC_CONVENIO ORDER BY PK_RECORC_CONVENIO");
const QString kSqlRecorcVazio = QStringLiteral(
    "SELECT CAST(NULL AS INTEGER) EMPRESA, CAST(NULL AS INTEGER) FICHA, CAST(NULL AS VARCHAR(25)) NATUREZARECEITA, "
    "CAST(NULL AS VARCHAR(7)) CODFONTRECURSOS, CAST(NULL AS NUMERIC(18,2)) VLPREVISAO FROM RDB$DATABASE WHERE 1 = 0");

// Only a to z change case, as the search has always compared.
QString maiusculas(const QString& t)
{
    QString r = t;
    for (QChar& c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return r;
}

QDate data(const QString& texto)
{
    if (Data_Vazia(texto))
        return {};
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

QString prefixos(const QStringList& codigos)
{
    QStringList r;
    for (const QString& c : codigos)
        r << QStringLiteral("T2.CODRENUMERO STARTING WITH '%1'").arg(c);
    return QLatin1Char('(') + r.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

} // namespace TdmConvenios_

TdmConvenios::TdmConvenios()
{
    using namespace TdmConvenios_;
    const struct {
        TFDQuery* q;
        TDataSetProvider* p;
        TClientDataSet* c;
        const QString* sql;
        const char* tabela;
        const char* nomeQ;
        const char* nomeC;
    } conjuntos[] = {
        {&sqlConvenio, &dspConvenio, &cdsConvenio, &kSqlConvenio, "CADCONV", "sqlConvenio", "cdsConvenio"},
        {&sqlAditivo, &dspAditivo, &cdsAditivo, &kSqlAditivo, "CADCONVADITAMENTO", "sqlAditivo", "cdsAditivo"},
        {&sqlRecorc, &dspRecorc, &cdsRecorc, &kSqlRecorcVazio, "", "sqlRecorc", "cdsRecorc"},
        {&sqlRecorcConvenio, &dspRecorcConvenio, &cdsRecorcConvenio, &kSqlRecorcConvenio, "RECORC_CONVENIO",
         "sqlRecorcConvenio", "cdsRecorcConvenio"},
    };
    for (const auto& c : conjuntos) {
        c.q->setSQL(*c.sql);
        c.p->setDataSet(c.q);
        c.p->AllowCommandText = true;
        c.p->UpdateMode = TUpdateMode::upWhereAll;
        const QString tabela = QString::fromLatin1(c.tabela);
        if (!tabela.isEmpty())
            c.p->OnGetTableName = [tabela] { return tabela; };
        c.c->setProvider(c.p);
        c.c->setCommandText(*c.sql);
        registra(*c.q, QString::fromLatin1(c.nomeQ));
        registra(*c.c, QString::fromLatin1(c.nomeC));
    }
    cdsRecorc.setReadOnly(true);

    auto recusa = [](TClientDataSet&, const Exception& erro, TUpdateKind, TReconcileAction& acao) {
        Trata_Erro_BD(erro.Message());
        acao = TReconcileAction::raSkip;
    };
    cdsConvenio.OnReconcileError = recusa;
    cdsAditivo.OnReconcileError = recusa;
    cdsRecorcConvenio.OnReconcileError = recusa;

    cdsConvenio.OnFilterRecord = [this](TDataSet& ds, bool& aceita) { aceita = confereFiltroConvenio(ds); };
    cdsAditivo.OnFilterRecord = [this](TDataSet& ds, bool& aceita) {
        aceita = !m_convenioAtual.isEmpty()
                 && ds.FieldByName(QStringLiteral("CONVENIO")).AsString().trimmed() == m_convenioAtual;
    };
    cdsRecorcConvenio.OnFilterRecord = [this](TDataSet& ds, bool& aceita) {
        const TField& f = ds.FieldByName(QStringLiteral("FICHA"));
        if (f.IsNull() || m_fichaAtual.isNull()) {
            aceita = false;
            return;
        }
        // Compared as texts; two whole numbers as numbers, which is the same
        // and spares a text for each of the line's shares.
        const Variant& v = f.Value();
        aceita = v.type() == Variant::Type::Int && m_fichaAtual.type() == Variant::Type::Int
                     ? v.intValue() == m_fichaAtual.intValue()
                     : f.AsString() == m_fichaAtual.toString();
    };
    cdsConvenio.AfterScroll = [this](TDataSet&) { cdsConvenioAfterScroll(); };
    cdsRecorc.AfterScroll = [this](TDataSet&) { cdsRecorcAfterScroll(); };

    cdsConvenio.AfterOpen = [](TDataSet& ds) {
        for (const char* nome : {"CONVENIO", "NUMCONV", "ANO", "NOME", "DTASSI"})
            if (TField* f = ds.FindField(QString::fromLatin1(nome)))
                f->setReadOnly(true);
    };
    cdsRecorc.AfterOpen = [](TDataSet& ds) {
        if (TField* f = ds.FindField(QStringLiteral("VLPREVISAO")))
            f->setDisplayFormat(QStringLiteral("#,0.00"));
    };
    cdsRecorcConvenio.AfterOpen = [](TDataSet& ds) {
        if (TField* f = ds.FindField(QStringLiteral("VALORPREV")))
            f->setDisplayFormat(QStringLiteral("#,0.00"));
    };
    cdsAditivo.AfterOpen = [](TDataSet& ds) {
        for (const char* nome : {"CONVENIO", "TERMO", "DTLAN"})
            if (TField* f = ds.FindField(QString::fromLatin1(nome)))
                f->setReadOnly(true);
    };
}

TdmConvenios::~TdmConvenios() = default;

QString TdmConvenios::CondicaoReceitasConvenio(int exercicio)
{
    using namespace TdmConvenios_;
    const QString fonteAntiga =
        QStringLiteral("(SUBSTRING(R.FONCODIGO FROM 2 FOR 1) || SUBSTRING(R.VINGRUPO FROM 2 FOR 2))");
    if (exercicio <= 2018)
        return {};
    if (exercicio <= 2019)
        return prefixos({QStringLiteral("1321001"), QStringLiteral("1321005"), QStringLiteral("171808"),
                         QStringLiteral("171810"), QStringLiteral("172810"), QStringLiteral("173810"),
                         QStringLiteral("174801"), QStringLiteral("174810"), QStringLiteral("176801"),
                         QStringLiteral("176810"), QStringLiteral("241808"), QStringLiteral("241810"),
                         QStringLiteral("242810"), QStringLiteral("243810"), QStringLiteral("244801"),
                         QStringLiteral("244810")})
               + QStringLiteral(" AND %1 IN ('122', '123', '124', '142')").arg(fonteAntiga);
    if (exercicio == 2020)
        return prefixos({QStringLiteral("1321001"), QStringLiteral("1321005"), QStringLiteral("171810"),
                         QStringLiteral("172810"), QStringLiteral("173810"), QStringLiteral("174801"),
                         QStringLiteral("176801"), QStringLiteral("241810"), QStringLiteral("242810"),
                         QStringLiteral("243810"), QStringLiteral("244801")})
               + QStringLiteral(" AND %1 IN ('122', '123', '124', '142')").arg(fonteAntiga);
    if (exercicio <= 2022)
        return prefixos({QStringLiteral("1321001"), QStringLiteral("1321005"), QStringLiteral("171810"),
                         QStringLiteral("1718113"), QStringLiteral("172810"), QStringLiteral("173810"),
                         QStringLiteral("174801"), QStringLiteral("176801"), QStringLiteral("241810"),
                         QStringLiteral("242810"), QStringLiteral("243810"), QStringLiteral("244801")})
               + QStringLiteral(" AND %1 IN ('122', '123', '124', '142', '163')").arg(fonteAntiga);
    return QStringLiteral("R.FONINDUSO = '1' AND R.FONGRUPO IN ('570', '571', '572', '575', '631', '632', '633', "
                          "'636', '665', '700', '701', '702', '703') AND R.FONCODIGO = '000'");
}

QString TdmConvenios::SqlReceitasConvenio(int exercicio)
{
    if (exercicio <= 2018)
        return {};
    const QString fonte = exercicio <= 2022
                              ? QStringLiteral("SUBSTRING(R.FONCODIGO FROM 2 FOR 1) || SUBSTRING(R.VINGRUPO FROM 2 FOR 2)")
                              : QStringLiteral("COALESCE(R.FONINDUSO, '') || COALESCE(R.FONGRUPO, '') || "
                                               "COALESCE(R.FONCODIGO, '')");
    // The deductions of a line are summed by its index, once per line.
    return QStringLiteral(
               "SELECT R.EMPRESA, R.FICHA, CAST(SUBSTRING(T2.CODRENUMERO FROM 1 FOR 8) AS VARCHAR(25)) NATUREZARECEITA, "
               "CAST(%1 AS VARCHAR(7)) CODFONTRECURSOS, "
               "CAST(COALESCE(SUM(R.TOTOR), 0) + COALESCE((SELECT SUM(D.VALOR) FROM RECORC_DEDUCOES D "
               "WHERE D.FICHA = R.FICHA), 0) AS NUMERIC(14,2)) VLPREVISAO "
               "FROM RECORC R "
               "LEFT JOIN RECTAB T1 ON T1.CODRE = R.CODRE "
               "LEFT JOIN RECTAB T2 ON T2.CODRE = T1.CODRE_ORIGEM "
               "WHERE EXISTS (SELECT 1 FROM TABEMPRESA E WHERE E.EMPRESA = R.EMPRESA) AND %2 "
               "GROUP BY 1, 2, 3, 4 ORDER BY 1, 3, 4")
        .arg(fonte, CondicaoReceitasConvenio(exercicio));
}

void TdmConvenios::iniciaForm()
{
    using namespace TdmConvenios_;
    m_exercicio = 0;
    if (DM) {
        if (!DM->QRCliente.Active())
            DM->QRCliente.Open();
        m_exercicio = DM->QRCliente.FieldByName(QStringLiteral("MEXER")).AsString().trimmed().toInt();
    }
    m_filtro = {};
    for (TClientDataSet* c : {&cdsAditivo, &cdsConvenio, &cdsRecorcConvenio, &cdsRecorc}) {
        c->Close();
        c->setFiltered(false);
    }
    cdsAditivo.setFiltered(true);
    cdsAditivo.Open();
    cdsConvenio.Open();
    cdsConvenioAfterScroll();
    const QString sql = SqlReceitasConvenio(m_exercicio);
    cdsRecorc.setCommandText(sql.isEmpty() ? kSqlRecorcVazio : sql);
    cdsRecorc.Open();
    cdsRecorcConvenio.setFiltered(true);
    cdsRecorcConvenio.Open();
    cdsRecorcAfterScroll();
}

bool TdmConvenios::confereFiltroConvenio(TDataSet& ds) const
{
    using namespace TdmConvenios_;
    if (!m_filtro.ativo)
        return true;
    const Filtro& f = m_filtro;
    if (!f.codigo.isEmpty() && ds.FieldByName(QStringLiteral("CONVENIO")).AsString().trimmed() != f.codigo)
        return false;
    if (!f.numero.isEmpty() && !maiusculas(ds.FieldByName(QStringLiteral("NUMCONV")).AsString()).startsWith(f.numero))
        return false;
    if (!f.numeroTce.isEmpty()
        && !maiusculas(ds.FieldByName(QStringLiteral("NUMCONV_PADRAOTCE")).AsString()).contains(f.numeroTce))
        return false;
    if (!f.ano.isEmpty() && ds.FieldByName(QStringLiteral("ANO")).AsString().trimmed() != f.ano)
        return false;
    if (!f.nome.isEmpty() && !maiusculas(ds.FieldByName(QStringLiteral("NOME")).AsString()).contains(f.nome))
        return false;
    if (f.dtAssi.isValid() && ds.FieldByName(QStringLiteral("DTASSI")).AsDate() != f.dtAssi)
        return false;
    if (f.dtEnvio.isValid() && ds.FieldByName(QStringLiteral("DTENVIO_TCE")).AsDate() != f.dtEnvio)
        return false;
    return true;
}

void TdmConvenios::pesquisar(const QString& codConvenio, const QString& nroConvenioKWIM,
                             const QString& nroConvenioTCE, const QString& ano, const QString& nome,
                             const QString& dtAssi, const QString& dtEnvioTCE)
{
    using namespace TdmConvenios_;
    // A filter over what was read: the typed texts are compared as values,
    // never parsed as part of a filter expression.
    Filtro f;
    f.codigo = codConvenio.trimmed();
    f.numero = maiusculas(nroConvenioKWIM.trimmed());
    f.numeroTce = maiusculas(nroConvenioTCE.trimmed());
    f.ano = ano.trimmed();
    f.nome = maiusculas(nome.trimmed());
    f.dtAssi = data(dtAssi);
    f.dtEnvio = data(dtEnvioTCE);
    f.ativo = true;
    m_filtro = f;
    if (!cdsConvenio.Active())
        return;
    cdsConvenio.setFiltered(true);
    cdsConvenio.Refresh();
    cdsConvenio.First();
    cdsConvenioAfterScroll();
}

void TdmConvenios::cdsConvenioAfterScroll()
{
    if (!cdsConvenio.Active() || !cdsAditivo.Active())
        return;
    const QString codigo = cdsConvenio.IsEmpty() ? QString()
                                                 : cdsConvenio.FieldByName(QStringLiteral("CONVENIO")).AsString().trimmed();
    if (codigo.isEmpty() && !cdsConvenio.IsEmpty())
        return;
    m_convenioAtual = codigo;
    cdsAditivo.Refresh();
}

void TdmConvenios::cdsRecorcAfterScroll()
{
    if (!cdsRecorc.Active() || !cdsRecorcConvenio.Active())
        return;
    Variant ficha;
    if (!cdsRecorc.IsEmpty()) {
        const TField& f = cdsRecorc.FieldByName(QStringLiteral("FICHA"));
        if (f.IsNull())
            return;
        ficha = f.Value();
    }
    m_fichaAtual = ficha;
    cdsRecorcConvenio.Refresh();
}

bool TdmConvenios::Pendente() const
{
    for (const TClientDataSet* c : {&cdsConvenio, &cdsAditivo, &cdsRecorcConvenio})
        if (c->Active() && (c->ChangeCount() > 0 || EmEdicao(*c)))
            return true;
    return false;
}

bool TdmConvenios::salvar()
{
    using namespace TdmConvenios_;
    if (Pergunta(QStringLiteral("Deseja realmente salvar as alterações?"), mtConfirmation, mbYesNo, mbYes) != mrYes)
        return false;
    TFDConnection& c = *Conexao();
    try {
        if (!c.InTransaction())
            c.StartTransaction();
        int erros = 0;
        for (TClientDataSet* cds : {&cdsConvenio, &cdsAditivo, &cdsRecorcConvenio}) {
            if (EmEdicao(*cds))
                cds->Post();
            if (cds->ChangeCount() > 0)
                erros += cds->ApplyUpdates(-1);
        }
        Erros = erros;
        if (erros > 0) {
            // A refused row was explained by the reconcile handler; nothing is
            // stored and every edit stays pending.
            c.Rollback();
            return false;
        }
        c.Commit();
    } catch (const std::exception& e) {
        DesfazTransacao(c);
        Mostra_Mensagem(TextoDe(e), mtError, {mbOK});
        return false;
    }
    Mostra_Mensagem(QStringLiteral("Alteração Salva Com Sucesso!"), mtInformation, {mbOK});
    return true;
}

void TdmConvenios::cancelar()
{
    if (Pergunta(QStringLiteral("Deseja realmente cancelar as alterações?"), mtConfirmation, mbYesNo, mbYes) != mrYes)
        return;
    for (TClientDataSet* cds : {&cdsAditivo, &cdsConvenio, &cdsRecorcConvenio}) {
        if (!cds->Active())
            continue;
        if (EmEdicao(*cds))
            cds->Cancel();
        cds->CancelUpdates();
    }
}

bool TdmConvenios::ConvenioDaFicha(const QString& codigo)
{
    if (!DM || cdsRecorc.IsEmpty())
        return false;
    bool numero = false;
    const qint64 n = codigo.trimmed().toLongLong(&numero);
    if (!numero)
        return false;
    TClientDataSet& q = DM->CdsAux1;
    q.Close();
    q.setCommandText(QStringLiteral("SELECT CONVENIO FROM CADCONV WHERE EMPRESA = :EMPRESA AND CONVENIO = :CONVENIO"));
    q.Params().ParamByName(QStringLiteral("EMPRESA")).setValue(cdsRecorc.FieldByName(QStringLiteral("EMPRESA")).Value());
    q.Params().ParamByName(QStringLiteral("CONVENIO")).setValue(Variant(QString::number(n)));
    q.Open();
    const bool achou = !q.IsEmpty();
    q.Close();
    return achou;
}

void TdmConvenios::adicionaConvenio(const QString& codigo, const Decimal& valor)
{
    if (cdsRecorc.IsEmpty())
        return;
    const Variant ficha = cdsRecorc.FieldByName(QStringLiteral("FICHA")).Value();
    cdsRecorcConvenio.Append();
    cdsRecorcConvenio.FieldByName(QStringLiteral("FICHA")).setValue(ficha);
    cdsRecorcConvenio.FieldByName(QStringLiteral("CONVENIO")).setAsString(codigo.trimmed());
    cdsRecorcConvenio.FieldByName(QStringLiteral("VALORPREV")).setAsCurrency(valor);
    cdsRecorcConvenio.Post();
}

void TdmConvenios::removeConvenio()
{
    if (cdsRecorcConvenio.Active() && !cdsRecorcConvenio.IsEmpty())
        cdsRecorcConvenio.Delete();
}

QString TdmConvenios::SqlPesquisaConvenio() const
{
    // The exercise is a number read from the client record.
    return QStringLiteral("SELECT EMPRESA, CONVENIO, NUMCONV, DTASSI, NOME, VALOR FROM CADCONV "
                          "WHERE TIPO IN (4, 5, 6, 7) AND (DTVENC IS NULL OR EXTRACT(YEAR FROM DTVENC) >= %1) "
                          "ORDER BY CAST(CONVENIO AS BIGINT)")
        .arg(m_exercicio);
}
