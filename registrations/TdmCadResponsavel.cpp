#include "registrations/TdmCadResponsavel.h"

#include "controls/TEvCheckCPF.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/text/Regional.h"
#include "registrations/GravacaoCadastro.h"

#include <QRegularExpression>
#include <vector>

namespace TdmCadResponsavel_ {

void desfaz(TFDConnection* c)
{
    if (c)
        DesfazTransacao(*c);
}

// One role of the entity window, in the order the first fill numbers them.
struct Papel {
    const char* tipo;
    const char* sufixo;
    const char* cargo;
    const char* inicio;
    const char* fim;
};

const Papel kPapeis[] = {
    {"CONTADOR", "_CONT", "CARGO_CONTADOR", "INIMANDATO_CONTADOR", "FIMMANDATO_CONTADOR"},
    {"TESOUREIRO", "_TESOU", "CARGO_TESOU", "INIMANDATO_TESOUREIRO", "FIMMANDATO_TESOUREIRO"},
    {"ORDENADOR", "_ORDENA", "CARGO_ORDENA", "INIMANDATO_ORDENADOR", "FIMMANDATO_ORDENADOR"},
    {"FINANÇAS", "_FINAN", "CARGO_FINAN", "INIMANDATO_FINANCAS", "FIMMANDATO_FINANCAS"},
    {"AUTORIDADE", "_AUTORID", "CARGO_AUTORID", "INIMANDATO_AUTORIDADE", "FIMMANDATO_AUTORIDADE"},
    {"GESTOR", "_GESTOR", "CARGO_GESTOR", "INIMANDATO_GESTOR", "FIMMANDATO_GESTOR"},
};

// The column's value, null when the table lacks it.
Variant valor(const TDataSet& ds, const QString& coluna)
{
    const TField* f = ds.FindField(coluna);
    return f ? f->Value() : Variant();
}

QString texto(const TDataSet& ds, const QString& coluna)
{
    const TField* f = ds.FindField(coluna);
    return f && !f->IsNull() ? f->AsString() : QString();
}

Variant textoOuNulo(const QString& t) { return t.isEmpty() ? Variant() : Variant(t); }

const QString kInsere = QStringLiteral(
    "INSERT INTO RESPONSAVEIS (EMPRESA, CODIGO, DB, NOME, CARGO, TIPO_RELAT, RG, ORGAO_EXP, CPF, ENDERECO, NUMERO, "
    "BAIRRO, MUNICIPIO, ESTADO, CEP, DDDFONE, FONE, FILIACAO, DATA_INICIO, DATA_FIM, EMAIL, CRC, UF_CRC) "
    "VALUES (:EMPRESA, :CODIGO, :DB, :NOME, :CARGO, :TIPO_RELAT, :RG, :ORGAO_EXP, :CPF, :ENDERECO, :NUMERO, "
    ":BAIRRO, :MUNICIPIO, :ESTADO, :CEP, :DDDFONE, :FONE, :FILIACAO, :DATA_INICIO, :DATA_FIM, :EMAIL, :CRC, :UF_CRC)");

} // namespace TdmCadResponsavel_

TdmCadResponsavel::TdmCadResponsavel()
{
    sqlResponsavel.setSQL(
        QStringLiteral("SELECT * FROM RESPONSAVEIS WHERE EMPRESA = :EMPRESA AND CODIGO = :CODIGO"));
    dspResponsavel.setDataSet(&sqlResponsavel);
    dspResponsavel.UpdateMode = TUpdateMode::upWhereKeyOnly;
    CdsResponsavel.setProvider(&dspResponsavel);
    CdsResponsavel.Params().CreateParam(TFieldType::ftInteger, QStringLiteral("EMPRESA"));
    CdsResponsavel.Params().CreateParam(TFieldType::ftInteger, QStringLiteral("CODIGO"));
    CdsResponsavel.OnNewRecord = [](TDataSet& ds) { ds.FieldByName(QStringLiteral("CODIGO")).setAsInteger(0); };
    CdsResponsavel.OnReconcileError = [this](TClientDataSet&, const Exception& erro, TUpdateKind tipo,
                                             TReconcileAction& acao) {
        if (m_recusa.isEmpty())
            m_recusa = erro.Message();
        acao = tipo == TUpdateKind::ukDelete ? TReconcileAction::raCancel : TReconcileAction::raSkip;
    };

    sqlLista.setSQL(QStringLiteral("SELECT EMPRESA, CODIGO, CPF, NOME, TIPO_RELAT FROM RESPONSAVEIS"));
    dspLista.setDataSet(&sqlLista);
    dspLista.AllowCommandText = true;
    cdsLista.setProvider(&dspLista);

    registra(sqlResponsavel, QStringLiteral("sqlResponsavel"));
    registra(sqlLista, QStringLiteral("sqlLista"));
    registra(CdsResponsavel, QStringLiteral("CdsResponsavel"));
    registra(cdsLista, QStringLiteral("cdsLista"));
}

TdmCadResponsavel::~TdmCadResponsavel() = default;

void TdmCadResponsavel::abreTela()
{
    FazImportacaoTabEmpresa();
    cdsLista.Close();
    cdsLista.setCommandText(QStringLiteral("SELECT EMPRESA, CODIGO, CPF, NOME, TIPO_RELAT FROM RESPONSAVEIS"));
    cdsLista.Open();
}

void TdmCadResponsavel::fechaTela()
{
    CdsResponsavel.Close();
    cdsLista.Close();
}

QString TdmCadResponsavel::NumeroDoEndereco(const QString& endereco)
{
    // The house number is the address's last group of digits; a street
    // named after a date must not lend it its digits.
    static const QRegularExpression grupos(QStringLiteral("[0-9]+"));
    QString ultimo;
    for (auto it = grupos.globalMatch(endereco); it.hasNext();)
        ultimo = it.next().captured(0);
    return Copia_Direita(ultimo, 4);
}

QString TdmCadResponsavel::DDDDoTelefone(const QString& fone) { return Somente_Numeros(fone).mid(0, 2); }

QString TdmCadResponsavel::NumeroDoTelefone(const QString& fone) { return Somente_Numeros(fone).mid(2, 11); }

void TdmCadResponsavel::FazImportacaoTabEmpresa()
{
    using namespace TdmCadResponsavel_;
    TFDConnection* c = Conexao();
    try {
        if (!c->ExecSQLScalar(QStringLiteral("SELECT FIRST 1 1 FROM RESPONSAVEIS")).isNull())
            return;
        TFDQuery entidades(c);
        entidades.setSQL(QStringLiteral("SELECT * FROM TABEMPRESA ORDER BY EMPRESA, DB"));
        // Every row in one transaction: a failure leaves the table empty, so
        // the next opening fills it again.
        const bool propria = !c->InTransaction();
        if (propria)
            c->StartTransaction();
        entidades.Open();
        int codigo = 1;
        for (entidades.First(); !entidades.Eof(); entidades.Next()) {
            for (const Papel& p : kPapeis) {
                const QString x = QString::fromLatin1(p.sufixo);
                const QString nome = texto(entidades, QStringLiteral("NOME") + x);
                if (Texto_Em_Branco(nome))
                    continue;
                const QString tipo = QString::fromUtf8(p.tipo);
                const bool contador = tipo == QLatin1String("CONTADOR");
                const QString fone = texto(entidades, QStringLiteral("FONE") + x);
                c->ExecSQL(kInsere,
                           {valor(entidades, QStringLiteral("EMPRESA")), Variant(qint64(codigo)),
                            valor(entidades, QStringLiteral("DB")), Variant(nome),
                            valor(entidades, QString::fromLatin1(p.cargo)), Variant(tipo),
                            valor(entidades, QStringLiteral("RG") + x),
                            valor(entidades, QStringLiteral("RG_EMISSOR") + x),
                            valor(entidades, QStringLiteral("CPF") + x), valor(entidades, QStringLiteral("END") + x),
                            textoOuNulo(NumeroDoEndereco(texto(entidades, QStringLiteral("END") + x))),
                            valor(entidades, QStringLiteral("BAIRRO") + x),
                            valor(entidades, QStringLiteral("CIDADE") + x), valor(entidades, QStringLiteral("UF") + x),
                            valor(entidades, QStringLiteral("CEP") + x), textoOuNulo(DDDDoTelefone(fone)),
                            textoOuNulo(NumeroDoTelefone(fone)),
                            tipo == QLatin1String("GESTOR") ? Variant() : valor(entidades, QStringLiteral("FILIACAO") + x),
                            valor(entidades, QString::fromLatin1(p.inicio)),
                            valor(entidades, QString::fromLatin1(p.fim)),
                            valor(entidades, QStringLiteral("EMAIL") + x),
                            contador ? valor(entidades, QStringLiteral("CRC_CONT")) : Variant(),
                            contador ? valor(entidades, QStringLiteral("CRC_CONT_UF")) : Variant()});
                ++codigo;
            }
        }
        entidades.Close();
        if (propria)
            c->Commit();
    } catch (const std::exception&) {
        // Silent, as the opening of the window goes on; nothing was kept.
        desfaz(c);
    }
}

void TdmCadResponsavel::abreResponsavel(const Variant& empresa, const Variant& codigo)
{
    CdsResponsavel.Close();
    CdsResponsavel.Params().ParamByName(QStringLiteral("EMPRESA")).setValue(empresa);
    CdsResponsavel.Params().ParamByName(QStringLiteral("CODIGO")).setValue(codigo);
    CdsResponsavel.Open();
}

void TdmCadResponsavel::selecionaRegistro()
{
    abreResponsavel(cdsLista.FieldByName(QStringLiteral("EMPRESA")).Value(),
                    cdsLista.FieldByName(QStringLiteral("CODIGO")).Value());
}

void TdmCadResponsavel::pesqEmpresa(const QString& codigo)
{
    TClientDataSet& q = DM->CdsAux2;
    q.Close();
    q.setCommandText(QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA = :EMPRESA"));
    q.Params().ParamByName(QStringLiteral("EMPRESA")).setAsString(codigo.trimmed());
    q.Open();
}

void TdmCadResponsavel::FazSQLResponsavel(const QString& pesquisa, int opcao, bool Filtrar)
{
    QString sql = QStringLiteral("SELECT EMPRESA, CODIGO, CPF, NOME, TIPO_RELAT FROM RESPONSAVEIS");
    Variant valor;
    if (Filtrar) {
        if (opcao == 0) {
            // Not a number: the conversion's error is the search's.
            valor = Variant(qint64(Regional::StrToInt(pesquisa.trimmed())));
            sql += QStringLiteral(" WHERE CODIGO = :PESQUISA");
        } else {
            valor = Variant(pesquisa.toUpper());
            sql += QStringLiteral(" WHERE UPPER(NOME) CONTAINING :PESQUISA");
        }
    }
    sql += QStringLiteral(" ORDER BY EMPRESA, CODIGO");
    cdsLista.Close();
    cdsLista.setCommandText(sql);
    if (Filtrar)
        cdsLista.Params().ParamByName(QStringLiteral("PESQUISA")).setValue(valor);
    cdsLista.Open();
}

void TdmCadResponsavel::AchaProxRegistro(QString& proximo)
{
    const Variant v = Conexao()->ExecSQLScalar(QStringLiteral("SELECT MAX(CODIGO) FROM RESPONSAVEIS"));
    proximo = QString::number((v.isNull() ? 0 : v.toInt64()) + 1);
}

void TdmCadResponsavel::inserir()
{
    abreResponsavel(Variant(qint64(0)), Variant(qint64(0)));
    CdsResponsavel.Append();
}

void TdmCadResponsavel::aplica()
{
    TFDConnection* c = Conexao();
    try {
        if (!c->InTransaction())
            c->StartTransaction();
        m_recusa.clear();
        Erros = CdsResponsavel.ChangeCount() > 0 ? CdsResponsavel.ApplyUpdates(-1) : 0;
        if (Erros > 0) {
            // The rollback keeps every change pending as it was typed.
            TdmCadResponsavel_::desfaz(c);
            throw EDatabaseError(m_recusa);
        }
        c->Commit();
    } catch (...) {
        TdmCadResponsavel_::desfaz(c);
        throw;
    }
}

void TdmCadResponsavel::salvar()
{
    if (EmEdicao(CdsResponsavel))
        CdsResponsavel.Post();
    aplica();
}

void TdmCadResponsavel::excluir()
{
    CdsResponsavel.Delete();
    aplica();
}

void TdmCadResponsavel::cancelar()
{
    if (CdsResponsavel.Active()) {
        if (EmEdicao(CdsResponsavel))
            CdsResponsavel.Cancel();
        CdsResponsavel.CancelUpdates();
    }
    TdmCadResponsavel_::desfaz(Conexao());
}

void TdmCadResponsavel::Comita()
{
    aplica();
    abreResponsavel(Variant(qint64(0)), Variant(qint64(0)));
}

bool TdmCadResponsavel::validaCampos()
{
    LimparMsgs();
    if (camposTela.codEntidade.trimmed().isEmpty()) {
        MsgErro = QStringLiteral("Código da Empresa do Responsável precisa ser Informado!");
        ComponenteFocus = QStringLiteral("Dbedit17");
        return false;
    }
    if (!camposTela.cpfResp.trimmed().isEmpty() && !TEvCheckCPF::IsValid(Somente_Numeros(camposTela.cpfResp))) {
        MsgErro = QStringLiteral("CPF do Responsável Inválido!");
        ComponenteFocus = QStringLiteral("DBEdit9");
        return false;
    }
    if (camposTela.tipoCargo.trimmed().isEmpty()) {
        MsgErro = QStringLiteral("Tipo de Cargo necessário informar!");
        ComponenteFocus = QStringLiteral("ComboRelat");
        return false;
    }
    return true;
}
