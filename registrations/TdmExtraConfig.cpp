#include "registrations/TdmExtraConfig.h"

#include "core/FuncoesBD.h"
#include "core/FuncoesMensagens.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "registrations/GravacaoCadastro.h"

#include <map>

namespace TdmExtraConfig_ {

// The number of a type entry ("01 – ..."): its first two characters.
Variant numeroTipo(const QString& tipo)
{
    bool ok = false;
    const qint64 n = tipo.left(2).trimmed().toLongLong(&ok);
    return ok ? Variant(n) : Variant();
}

Variant numero(const QString& texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? Variant(n) : Variant();
}

// A breakdown that counts as none: empty or 0.
bool semDesdobra(const QString& d)
{
    const QString t = d.trimmed();
    return t.isEmpty() || numero(t) == Variant(qint64(0));
}

const QString kDescricao =
    QStringLiteral("Coalesce(te.descr_subtipo, '')||Coalesce(' - '||nullif(te.descr_desdobra, ''), '')");

} // namespace TdmExtraConfig_

TdmExtraConfig::TdmExtraConfig()
{
    using namespace TdmExtraConfig_;
    DspExtra.setDataSet(&QrExtra);
    DspExtra.AllowCommandText = true;
    CdsExtra.setProvider(&DspExtra);
    dspExtraAnt.setDataSet(&qrExtraAnt);
    dspExtraAnt.AllowCommandText = true;
    cdsExtraAnt.setProvider(&dspExtraAnt);

    QrSub.setSQL(QStringLiteral("select * from tipo_extra te order by 1,2,3,4,5 "));
    DspSub.setDataSet(&QrSub);
    DspSub.UpdateMode = TUpdateMode::upWhereAll;
    DspSub.OnGetTableName = [] { return QStringLiteral("TIPO_EXTRA"); };
    CdsSub.setProvider(&DspSub);
    CdsSub.OnNewRecord = [this](TDataSet& ds) { numeraNova(ds); };
    CdsSub.AfterOpen = [](TDataSet& ds) {
        if (TField* f = ds.FindField(QStringLiteral("DT_INSERIR")))
            f->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    };
    CdsSub.OnReconcileError = [](TClientDataSet&, const Exception&, TUpdateKind, TReconcileAction& acao) {
        acao = TReconcileAction::raSkip;
    };

    QrLoc.setSQL(QStringLiteral("SELECT te.*, ") + kDescricao
                 + QStringLiteral(" as descricao FROM TIPO_EXTRA te ORDER BY te.CODTIPO"));
    DspLoc.setDataSet(&QrLoc);
    DspLoc.AllowCommandText = true;
    CdsLoc.setProvider(&DspLoc);

    const std::pair<TFDQuery*, const char*> consultas[] = {{&QrExtra, "QrExtra"}, {&QrSub, "QrSub"}, {&QrLoc, "QrLoc"}};
    for (const auto& [q, nome] : consultas)
        registra(*q, QString::fromLatin1(nome));
    registra(CdsExtra, QStringLiteral("CdsExtra"));
    registra(CdsSub, QStringLiteral("CdsSub"));
    registra(CdsLoc, QStringLiteral("CdsLoc"));

    if (DM) {
        if (!DM->QRCliente.Active())
            DM->QRCliente.Open();
        camposTipoExtra.ano = DM->QRCliente.FieldByName(QStringLiteral("MEXER")).AsString().trimmed().toInt();
    }
}

TdmExtraConfig::~TdmExtraConfig() = default;

QStringList TdmExtraConfig::TiposExtra(int ano)
{
    QStringList r{QStringLiteral("01 – Depósitos e Consignações"), QStringLiteral("02 – Débitos de Tesouraria"),
                  QStringLiteral("03 – Ativo Realizável"), QStringLiteral("04 – Transferências Financeiras")};
    if (ano > 2018)
        r << QStringLiteral("05 – Valores Disponibilizados em Conta Única do Tesouro Municipal");
    r << QStringLiteral("99 – Outros");
    return r;
}

QString TdmExtraConfig::selectExtras(bool comCodigoTCE, bool porEmpresa) const
{
    using namespace TdmExtraConfig_;
    QString sql = QStringLiteral("select e.EMPRESA, e.EXTRA, e.BALCO, e.DESCRICAO as DESCRICAO_EXTRA, e.VINGRUPO, "
                                 "e.VINCODIGO, te.CODTIPO, te.CODSUBTIPO, te.CODDESDSUBTIPO, te.CODIGO, ")
                  + kDescricao + QStringLiteral(" as DESCRICAO_TIPO");
    if (comCodigoTCE)
        sql += QStringLiteral(", te.CODIGO_TCE");
    sql += QStringLiteral(" from extra e left join tipo_extra te on te.CODIGO = e.COD_TIPOEXTRA "
                          "where coalesce(e.BALCO, '') not starting with '3211' ");
    if (porEmpresa)
        sql += QStringLiteral(" and e.empresa = :EMPRESA ");
    return sql + QStringLiteral(" order by e.EXTRA");
}

void TdmExtraConfig::filtraExtras(const QString& empresa, bool avisa)
{
    const Variant codigo = TdmExtraConfig_::numero(empresa.left(4));
    const bool porEmpresa = !empresa.trimmed().isEmpty() && !codigo.isNull();
    CdsExtra.Close();
    CdsExtra.setCommandText(selectExtras(true, porEmpresa));
    if (porEmpresa)
        CdsExtra.Params().ParamByName(QStringLiteral("EMPRESA")).setValue(codigo);
    CdsExtra.Open();
    CdsExtra.First();

    cdsExtraAnt.Close();
    m_anoAusente = 0;
    if (!DM)
        return;
    qrExtraAnt.setConnection(&DM->ConexaoAnt);
    if (!DM->QRCliente.Active())
        DM->QRCliente.Open();
    const int ano = DM->QRCliente.FieldByName(QStringLiteral("MEXER")).AsString().trimmed().toInt();
    if (!DM->AbreConexaoAnoAnterior(QString::number(ano - 1), QStringLiteral("1"), avisa)) {
        m_anoAusente = ano - 1;
        return;
    }
    cdsExtraAnt.setCommandText(selectExtras(false, porEmpresa));
    if (porEmpresa)
        cdsExtraAnt.Params().ParamByName(QStringLiteral("EMPRESA")).setValue(codigo);
    cdsExtraAnt.Open();
    cdsExtraAnt.First();
}

void TdmExtraConfig::avisaAnoAnteriorAusente()
{
    // The connection routine's own warning.
    if (m_anoAusente != 0 && DM)
        DM->AbreConexaoAnoAnterior(QString::number(m_anoAusente), QStringLiteral("1"), true);
}

void TdmExtraConfig::FazSQL()
{
    CdsSub.Close();
    CdsSub.Open();
}

void TdmExtraConfig::incluir()
{
    FazSQL();
    CdsSub.Append();
}

void TdmExtraConfig::alterarTipoExtra()
{
    if (CdsSub.Active() && !CdsSub.IsEmpty())
        CdsSub.Edit();
}

void TdmExtraConfig::excluirTipoExtra()
{
    TFDConnection& c = *Conexao();
    if (!c.InTransaction())
        c.StartTransaction();
    CdsSub.Delete();
    Erros = CdsSub.ChangeCount() > 0 ? CdsSub.ApplyUpdates(-1) : 0;
}

void TdmExtraConfig::numeraNova(TDataSet& ds)
{
    const Variant maior =
        Conexao()->ExecSQLScalar(QStringLiteral("Select Max(Coalesce(te.codigo,0))+1 as codigo from tipo_extra te "));
    // The highest plus one of nothing counts as 0.
    ds.FieldByName(QStringLiteral("CODIGO")).setValue(maior.isNull() ? Variant(qint64(0)) : maior);
}

void TdmExtraConfig::mudaTipoExtra(const QString& tipo)
{
    if (CdsSub.State() != TDataSetState::dsInsert || tipo.trimmed().isEmpty())
        return;
    const Variant proximo = Conexao()->ExecSQLScalar(
        QStringLiteral("Select Max(Coalesce(te.CodSubTipo,0))+1 as codigo from tipo_extra te where te.CodTipo = :TIPO"),
        {TdmExtraConfig_::numeroTipo(tipo)});
    CdsSub.FieldByName(QStringLiteral("CODSUBTIPO")).setValue(proximo);
}

QString TdmExtraConfig::DescricaoSubTipo(const QString& tipo, const QString& subtipo, const QString& atual)
{
    static const std::map<QString, QString> descricoes{
        {QStringLiteral("01/001"), QStringLiteral("INSS")},
        {QStringLiteral("01/002"), QStringLiteral("RPPS")},
        {QStringLiteral("01/003"), QStringLiteral("IRRF")},
        {QStringLiteral("01/004"), QStringLiteral("ISSQN")},
        {QStringLiteral("02/001"), QStringLiteral("ARO")},
        {QStringLiteral("03/001"), QStringLiteral("Salário-família")},
        {QStringLiteral("03/002"), QStringLiteral("Salário-maternidade")},
        {QStringLiteral("03/003"), QStringLiteral("Outros benefícios com mais de um favorecido")},
        {QStringLiteral("04/001"), QStringLiteral("Repasse à Câmara")},
        {QStringLiteral("04/002"), QStringLiteral("Devolução de numerário para a prefeitura")},
        {QStringLiteral("04/003"),
         QStringLiteral("Aporte de Recursos para Cobertura de Insuficiência Financeira para o RPPS")},
        {QStringLiteral("04/004"), QStringLiteral("Aporte de Recursos para Formação de Reserva Financeira para o RPPS")},
        {QStringLiteral("04/005"), QStringLiteral("Outros Aportes Financeiros para o RPPS")},
        {QStringLiteral("04/006"), QStringLiteral("Aporte de Recursos para Cobertura de Déficit Financeiro do Plano "
                                                  "Previdenciário para o RPPS")},
        {QStringLiteral("04/007"),
         QStringLiteral("Aporte de Recursos para Cobertura ou Amortização de Déficit Atuarial para o RPPS")},
        {QStringLiteral("04/008"), QStringLiteral("Outros Aportes Previdenciários para o RPPS")},
    };
    const QString t = tipo.left(2);
    if (t == QLatin1String("05") || t == QLatin1String("99"))
        return atual;
    const auto it = descricoes.find(t + QLatin1Char('/') + Completa_Zeros(subtipo, 3));
    return it == descricoes.end() ? QString() : it->second;
}

void TdmExtraConfig::PreencheDescricaoSubTipo(const QString& subtipo, const QString& tipo)
{
    TField& f = CdsSub.FieldByName(QStringLiteral("DESCR_SUBTIPO"));
    const QString d = DescricaoSubTipo(tipo, subtipo, f.AsString());
    if (d != f.AsString())
        f.setValue(d.isEmpty() ? Variant() : Variant(d));
}

void TdmExtraConfig::verifica_SubTipoExtra(const QString& desdobra, const QString& tipo, const QString& subtipo)
{
    using namespace TdmExtraConfig_;
    if (tipo.trimmed().isEmpty() || subtipo.trimmed().isEmpty() || !EmEdicao(CdsSub))
        return;
    if (CdsSub.State() != TDataSetState::dsInsert && !desdobra.trimmed().isEmpty())
        return;
    const QString s3 = Completa_Zeros(subtipo, 3);
    PreencheDescricaoSubTipo(subtipo, tipo);
    const QString t = tipo.left(2);
    TField& desd = CdsSub.FieldByName(QStringLiteral("CODDESDSUBTIPO"));
    const bool comDesdobra = (t == QLatin1String("01") && QStringList{"001", "002", "003", "004"}.contains(s3))
                             || (t == QLatin1String("04") && (s3 == QLatin1String("001") || s3 == QLatin1String("002")));
    if (!comDesdobra) {
        desd.setValue(Variant(qint64(0)));
        return;
    }
    desd.setValue(Conexao()->ExecSQLScalar(
        QStringLiteral("Select Max(Coalesce(te.CodDesdSubTipo,0))+1 as codigo from tipo_extra te "
                       "where te.CodTipo = :TIPO and te.CodSubTipo = :SUBTIPO"),
        {numeroTipo(tipo), numero(subtipo)}));
}

bool TdmExtraConfig::validaCamposTipoExtra()
{
    using namespace TdmExtraConfig_;
    LimparMsgs();
    const TCampos& c = camposTipoExtra;
    auto falha = [this](const QString& msg, const char* foco) {
        MsgErro = msg;
        ComponenteFocus = QString::fromLatin1(foco);
        return false;
    };
    if (c.tipo.trimmed().isEmpty())
        return falha(QStringLiteral("Selecione o Tipo de Lançamento!!!"), "CbTipo");
    if (c.subtipo.trimmed().isEmpty())
        return falha(QStringLiteral("Informe o Código do SubTipo!!!"), "SubTipo");
    if (Completa_Zeros(c.subtipo, 3) == QLatin1String("000"))
        return falha(QStringLiteral("O Códido do SubTipo do Lançamento Extra não pode ser ZERO."), "SubTipo");
    const QString t = c.tipo.left(2);
    const bool inserindo = CdsSub.State() == TDataSetState::dsInsert;
    if (t == QLatin1String("01")) {
        if (QStringList{"0001", "0002", "0003", "0004"}.contains(Completa_Zeros(c.subtipo, 4))
            && semDesdobra(c.desdobra)) {
            const QString sql =
                QStringLiteral("\tSELECT CODTIPO ,CODSUBTIPO ,count(*) FROM tipo_extra \tWHERE CODTIPO = 1 AND "
                               "CODSUBTIPO = :SUBTIPO")
                + (inserindo ? QStringLiteral(" group by 1,2 having count(*) > 0 ")
                             : QStringLiteral(" group by 1,2 having count(*) > 1 "));
            if (!Conexao()->ExecSQLScalar(sql, {numero(c.subtipo)}).isNull())
                return falha(QStringLiteral("Informe o Código do Desdobramento do SubTipo!!!"), "Desdobra");
        }
    } else if (t != QLatin1String("04") && !semDesdobra(c.desdobra)) {
        return falha(QStringLiteral("Não pode ter Código do Desdobramento do SubTipo!!!"), "Desdobra");
    }
    if (!inserindo)
        return true;

    const bool porDesdobra = !c.desdobra.trimmed().isEmpty();
    TFDQuery q(Conexao());
    q.setSQL(QStringLiteral("select count(*) as EXISTE, (select max(coalesce(t2.CODDESDSUBTIPO, 0)) + 1 "
                            "from tipo_extra t2 where t2.CODTIPO = :TIPO2 and t2.CODSUBTIPO = :SUBTIPO2) as MAXIMO "
                            "from tipo_extra tp join extra e on e.COD_TIPOEXTRA = tp.CODIGO "
                            "where tp.CODTIPO = :TIPO and tp.CODSUBTIPO = :SUBTIPO ")
             + (porDesdobra ? QStringLiteral(" and tp.CodDesdSubTipo = :DESDOBRA ") : QString())
             + QStringLiteral(" and exists (select 1 from extra x where x.EMPRESA = e.EMPRESA and x.EXTRA = :FICHA) "
                              "group by e.EMPRESA"));
    for (const char* nome : {"TIPO", "TIPO2"})
        q.ParamByName(QString::fromLatin1(nome)).setValue(numeroTipo(c.tipo));
    for (const char* nome : {"SUBTIPO", "SUBTIPO2"})
        q.ParamByName(QString::fromLatin1(nome)).setValue(numero(c.subtipo));
    if (porDesdobra)
        q.ParamByName(QStringLiteral("DESDOBRA")).setValue(numero(c.desdobra));
    q.ParamByName(QStringLiteral("FICHA")).setValue(numero(c.ficha_extra));
    q.Open();
    if (!q.Eof() && q.FieldByName(QStringLiteral("EXISTE")).AsInteger() > 0)
        return falha(QStringLiteral("Este código de Desdobramento já foi utilizado!") + Quebra_Linha()
                         + QStringLiteral("Código indicado para utilização: \"")
                         + q.FieldByName(QStringLiteral("MAXIMO")).AsString() + QLatin1Char('"'),
                     "Desdobra");
    return true;
}

QString TdmExtraConfig::CodigosDuplicados()
{
    TFDQuery q(Conexao());
    q.setSQL(QStringLiteral(
        "select distinct coalesce(nullif(t.CODIGO_TCE, ''), cast(t.CODIGO as varchar(15))) as CODIGO "
        "from tipo_extra t where exists (select 1 from tipo_extra o where o.CODIGO_TCE = t.CODIGO_TCE "
        "and (o.CODTIPO <> t.CODTIPO or o.CODSUBTIPO <> t.CODSUBTIPO "
        "or coalesce(o.CODDESDSUBTIPO, -1) <> coalesce(t.CODDESDSUBTIPO, -1))) order by 1"));
    q.Open();
    QStringList codigos;
    for (; !q.Eof(); q.Next())
        codigos << q.FieldByName(QStringLiteral("CODIGO")).AsString();
    return codigos.join(QLatin1Char(',')).left(1024);
}

void TdmExtraConfig::salvaTipoExtra()
{
    using namespace TdmExtraConfig_;
    if (EmEdicao(CdsSub)) {
        CdsSub.FieldByName(QStringLiteral("CODTIPO")).setValue(numeroTipo(camposTipoExtra.tipo));
        // The temporary key of a new row gives way to the table's own.
        TField& pk = CdsSub.FieldByName(QStringLiteral("PK_TIPO_EXTRA"));
        if (pk.IsNull() || pk.AsLargeInt() < 0)
            pk.setValue(Gerar_PGE(QStringLiteral("TIPO_EXTRA")));
        CdsSub.Post();
    }
    TFDConnection& c = *Conexao();
    if (!c.InTransaction())
        c.StartTransaction();
    Erros = CdsSub.ChangeCount() > 0 ? CdsSub.ApplyUpdates(1) : 0;
    const QString duplicados = CodigosDuplicados();
    if (!duplicados.trimmed().isEmpty())
        Mostra_Mensagem(QStringLiteral("Cód. Extra( ou Cód. TCE) duplicada com Tipo/SubTipo/Desdobro diferente : ")
                            + duplicados,
                        mtInformation, {mbOK});
}

bool TdmExtraConfig::gravaTipoExtra(const QString& ficha)
{
    const Variant codigo = TdmExtraConfig_::numero(CdsSub.FieldByName(QStringLiteral("CODIGO")).AsString());
    const Variant extra = TdmExtraConfig_::numero(ficha);
    if (codigo.isNull() || extra.isNull())
        return false;
    Executa_Comando(QStringLiteral("Update extra e set e.cod_tipoExtra = :CODIGO where e.Extra = :EXTRA"),
                    {codigo, extra});
    // The routine tells of its own failure; then no success follows.
    return Conexao()
               ->ExecSQLScalar(QStringLiteral("select count(*) from extra e where e.Extra = :EXTRA and "
                                              "e.cod_tipoExtra is distinct from :CODIGO"),
                               {extra, codigo})
               .toInt64()
           == 0;
}

void TdmExtraConfig::iniciaFormLocSubTipo()
{
    CdsLoc.Close();
    CdsLoc.setCommandText(QStringLiteral("SELECT te.*, ") + TdmExtraConfig_::kDescricao
                          + QStringLiteral(" as descricao FROM TIPO_EXTRA te ORDER BY te.CODTIPO"));
    CdsLoc.Open();
}

void TdmExtraConfig::filtraSubTipoExtra(const QString& filtro)
{
    using namespace TdmExtraConfig_;
    CdsLoc.Close();
    const QString texto = filtro.trimmed();
    if (texto.isEmpty()) {
        CdsLoc.setCommandText(QStringLiteral("SELECT te.*, ") + kDescricao
                              + QStringLiteral(" as descricao FROM TIPO_EXTRA te ORDER BY te.CODTIPO, "
                                               "te.CODSUBTIPO, te.CODDESDSUBTIPO ASCENDING"));
    } else {
        CdsLoc.setCommandText(
            QStringLiteral("SELECT te.*, ") + kDescricao
            + QStringLiteral(" as descricao FROM TIPO_EXTRA te WHERE position(cast(:FILTRO as varchar(100)) in "
                             "coalesce(te.DESCR_SUBTIPO, '')) > 0 or position(cast(:FILTRO2 as varchar(100)) in "
                             "coalesce(te.DESCR_DESDOBRA, '')) > 0 ORDER BY te.DESCR_SUBTIPO, te.DESCR_DESDOBRA"));
        CdsLoc.Params().ParamByName(QStringLiteral("FILTRO")).setValue(Variant(texto));
        CdsLoc.Params().ParamByName(QStringLiteral("FILTRO2")).setValue(Variant(texto));
    }
    CdsLoc.Open();
}

void TdmExtraConfig::selecionaTipoExtra()
{
    if (!CdsLoc.Active() || CdsLoc.IsEmpty())
        return;
    if (!CdsSub.Active())
        FazSQL();
    CdsSub.Locate(QStringLiteral("CODIGO"), CdsLoc.FieldByName(QStringLiteral("CODIGO")).Value());
}
