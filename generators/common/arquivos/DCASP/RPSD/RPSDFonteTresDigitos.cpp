// 5.07 RPSD: the exercise's payments of earlier years' commitments carried
// over without cash availability from the education and health sources, by
// the sources of three digits, which record 11 sends so. The years of the
// commitments sent are the profile's (rpsdEmpenhosDesde, rpsdEmpenhosAte):
// every year where it names none. Only the payments of the run's client
// base are sent: the statements consolidate its entities, not those of
// another base kept in the same database.
// Records: registros10e11 (the payment and its funding source).
#include "generators/common/arquivos/DCASP/RPSD/RPSDFonteTresDigitos.h"

#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

#include <QSet>

namespace RPSDFonteTresDigitos_ {

using CamposCds::campo;

// A payment of the selection, with its court unit and number.
struct TPagamento {
  QString sequencia, orgao, unidade, unidadeOrigem, empenho, ano, data, tipo,
      valor, fonte;
};

// Function statics: the profile reads the tables while the program starts,
// in whatever order the files are initialised.
const TTabelaCampos<TPagamento> &registro10() {
  static const TTabelaCampos<TPagamento> t = {
      {.nome = "tipoRegistro",
       .tipo = u"IN",
       .tamanho = 2,
       .valor = Fixo<u'1', u'0'>},
      {.nome = "nroSequencial",
       .tipo = u"ST",
       .tamanho = 15,
       .valor = Membro<&TPagamento::sequencia>},
      {.nome = "codOrgao",
       .tipo = u"TF",
       .tamanho = 2,
       .valor = Membro<&TPagamento::orgao>},
      {.nome = "codUnidadeSub",
       .tipo = u"ST",
       .tamanho = 5,
       .valor = Membro<&TPagamento::unidade>},
      {.nome = "codUnidadeSubOrig",
       .tipo = u"ST",
       .tamanho = 5,
       .valor = Membro<&TPagamento::unidadeOrigem>},
      {.nome = "nroEmpenho",
       .tipo = u"ST",
       .tamanho = 22,
       .valor = Membro<&TPagamento::empenho>},
      {.nome = "exercicioEmpenho",
       .tipo = u"ST",
       .tamanho = 4,
       .valor = Membro<&TPagamento::ano>},
      {.nome = "dtEmpenho",
       .tipo = u"DS",
       .tamanho = 8,
       .valor = Membro<&TPagamento::data>},
      {.nome = "tipoRestosPagar",
       .tipo = u"ST",
       .tamanho = 1,
       .valor = Membro<&TPagamento::tipo>},
      {.nome = "vlPago",
       .tipo = u"VL",
       .tamanho = 14,
       .valor = Membro<&TPagamento::valor>},
  };
  return t;
}

const TTabelaCampos<TPagamento> &registro11() {
  static const TTabelaCampos<TPagamento> t = {
      {.nome = "tipoRegistro",
       .tipo = u"IN",
       .tamanho = 2,
       .valor = Fixo<u'1', u'1'>},
      {.nome = "nroSequencial",
       .tipo = u"ST",
       .tamanho = 15,
       .valor = Membro<&TPagamento::sequencia>},
      {.nome = "codFonteRecursos",
       .tipo = u"ST",
       .tamanho = 3,
       .valor = Membro<&TPagamento::fonte>},
      {.nome = "vlPago",
       .tipo = u"VL",
       .tamanho = 14,
       .valor = Membro<&TPagamento::valor>},
  };
  return t;
}

// The education and health sources in their three-digit form.
const QStringList kFontes = {QStringLiteral("101"), QStringLiteral("102"),
                             QStringLiteral("118"), QStringLiteral("119"),
                             QStringLiteral("201"), QStringLiteral("202"),
                             QStringLiteral("218"), QStringLiteral("219")};

const char *const kFonteTresDigitos =
    " (SUBSTRING(LPAD(dp.frc, 2, '0') FROM 2 FOR 1) "
    "|| SUBSTRING(LPAD(dp.vingrupo, 3, '0') FROM 2 FOR 2)) ";

// A commitment by its entity, number and date, whichever dataset holds it.
QString Empenho(TClientDataSet &cds, const char *empresa, const char *numero,
                const char *data) {
  return EscritorRPSDTresDigitos::Chave(cds, empresa, numero, data);
}

// The payment of CdsAux2's row: its court unit and number from `resto`, the
// commitment's row where the year keeps them, if any.
void registros10e11(TModuloGerador &dm,
                    const EscritorRPSDTresDigitos::TRestoTribunal *resto,
                    int sequencia) {
  ++dm.Contador;
  TPagamento p{
      .sequencia = QString::number(sequencia),
      .orgao = campo(dm.CdsAux2, "CODIGOORGAO"),
      .unidade = campo(dm.CdsAux2, "CODUNIDADESUB"),
      .unidadeOrigem = campo(dm.CdsAux2, "CODUNIDADESUB"),
      .empenho = campo(dm.CdsAux2, "NEMPG"),
      .ano = campo(dm.CdsAux2, "ANOEMPENHO"),
      .data = CamposCds::data(dm.CdsAux2, "DATAE"),
      .tipo = campo(dm.CdsAux2, "TIPOOP"),
      .valor = CamposCds::valor(dm.CdsAux2, "VLOP"),
      .fonte = campo(dm.CdsAux2, "CODFONTERECURSOS"),
  };
  if (resto) {
    p.unidadeOrigem = resto->unidadeOrigem;
    p.empenho = resto->empenho;
  }
  dm.Gravar_Linha(Formata_Registro(registro10(), p), true);
  dm.Gravar_Linha(Formata_Registro(registro11(), p), true);
  ++dm.Contador;
}

// The court's numbers of TCE_RESTOS (in CdsAux1), a warning when it is empty.
EscritorRPSDTresDigitos::TRestosTribunal tabela_restos(TModuloGerador &dm) {
  dm.Abrir_Consulta(QStringLiteral("SELECT * FROM TCE_RESTOS"), dm.CdsAux1);
  if (dm.CdsAux1.IsEmpty())
    dm.Gravar_Log(
        {QStringLiteral("RESTOS A PAGAR"),
         QStringLiteral("Configure os Restos a Pagar, caso existam!"),
         QStringLiteral("Módulo Gerador > Contas > Restos a Pagar"), true});
  EscritorRPSDTresDigitos::TRestosTribunal restos;
  for (dm.CdsAux1.First(); !dm.CdsAux1.Eof(); dm.CdsAux1.Next())
    if (const QString chave =
            Empenho(dm.CdsAux1, "ENTIDADE", "NRO_EMP_KWIM", "DATA_EMP");
        !chave.isEmpty())
      restos.emplace(chave, EscritorRPSDTresDigitos::TRestoTribunal{
                                campo(dm.CdsAux1, "UNIDADE_ORIGEM_TCE"),
                                campo(dm.CdsAux1, "NRO_EMP_TCE")});
  return restos;
}

} // namespace RPSDFonteTresDigitos_

std::vector<TTabelaRegistro> Escritores::Tabelas_RPSD_Fonte_Tres_Digitos() {
  const QString rpsd = QStringLiteral("RPSD");
  return {Descrever(rpsd, QStringLiteral("10"),
                    RPSDFonteTresDigitos_::registro10()),
          Descrever(rpsd, QStringLiteral("11"),
                    RPSDFonteTresDigitos_::registro11())};
}

QString EscritorRPSDTresDigitos::Chave(TClientDataSet &cds, const char *empresa,
                                      const char *numero, const char *data) {
  // A row typed by hand in a settings document may hold any text: it then
  // matches no commitment.
  try {
    const QDateTime d =
        cds.FieldByName(QString::fromLatin1(data)).AsDateTime();
    if (!d.isValid())
      return QString();
    return CamposCds::TLinhasPorChave::chave(
        {QString::number(
             cds.FieldByName(QString::fromLatin1(empresa)).AsInteger()),
         QString::number(
             cds.FieldByName(QString::fromLatin1(numero)).AsInteger()),
         d.date().toString(Qt::ISODate) + QLatin1Char('T') +
             d.time().toString(QStringLiteral("HH:mm:ss.zzz"))});
  } catch (const std::exception &) {
    return QString();
  }
}

void Escritores::GeraDCASP_RPSD_Fonte_Tres_Digitos(TModuloGerador &dm) {
  EscritorRPSDTresDigitos::Gerar(dm, RPSDFonteTresDigitos_::tabela_restos);
}

void EscritorRPSDTresDigitos::Gerar(
    TModuloGerador &dm,
    const std::function<TRestosTribunal(TModuloGerador &)> &lerRestos) {
  using RPSDFonteTresDigitos_::campo;
  if (!dm.Abrir_Arquivo())
    return;
  dm.Contador = 0;
  TClientDataSet inscricao;
  if (dm.tipoDCASP == QLatin1String("CONSOLIDADO") &&
      dm.Carregar_Documento_Anterior(
          QStringLiteral("GAVRO_IDERP.XML"), inscricao,
          QStringLiteral(
              "NÃO FORAM ENCONTRADAS INFORMAÇÕES NA BASE ANTERIOR SOBRE A "
              "INSCRIÇÃO DE RESTOS A PAGAR (ARQUIVO IDERP)!"))) {
    // The commitments the previous exercise inscribed without cash from
    // those sources, with their source.
    QSet<QString> semDisponibilidade;
    for (inscricao.First(); !inscricao.Eof(); inscricao.Next()) {
      const QString fonte = campo(inscricao, "FONTERECURSO").trimmed();
      const QString chave = RPSDFonteTresDigitos_::Empenho(
          inscricao, "EMPRESA", "NEMPG", "DATAE");
      if (campo(inscricao, "DISPCAIXA") == QLatin1String("N") &&
          RPSDFonteTresDigitos_::kFontes.contains(fonte) && !chave.isEmpty())
        semDisponibilidade.insert(chave + fonte);
    }

    const TRestosTribunal restos = lerRestos(dm);

    // The source of three digits, as the inscription keeps it: a code of
    // one digit counts as 0 and that digit, a group of two as 0 and both.
    const QString antiga =
        QString::fromLatin1(RPSDFonteTresDigitos_::kFonteTresDigitos);
    QString lista;
    // The commitments of the years the year's layout sends, where it
    // names them; of every year else.
    const TPerfilAno &perfil = dm.perfil();
    const bool porAno =
        perfil.rpsdEmpenhosDesde > 0 || perfil.rpsdEmpenhosAte > 0;
    TMotorGerador::TValores valores = TModuloGerador::Valores_Da_Base();
    if (porAno) {
      valores.emplace_back(QStringLiteral("DESDE"),
                           Variant(qint64(perfil.rpsdEmpenhosDesde)));
      valores.emplace_back(QStringLiteral("ATE"),
                           Variant(qint64(perfil.rpsdEmpenhosAte)));
    }
    for (int i = 0; i < RPSDFonteTresDigitos_::kFontes.size(); ++i) {
      const QString nome = QStringLiteral("FONTE") + QString::number(i);
      lista += (i ? QStringLiteral(", :") : QStringLiteral(":")) + nome;
      valores.emplace_back(nome, Variant(RPSDFonteTresDigitos_::kFontes[i]));
    }
    dm.Abrir_Consulta(
        QStringLiteral(
            "SELECT te.empresa, te.CODAUDESP AS CodigoORGAO, "
            // An empty unit court code is no code: the units' file registers that
            // unit under its body, "0" and unit, and so every file names it.
            "COALESCE(NULLIF(TRIM(tudp.CODTCE), ''), SUBSTRING(dp.codlo_ant FROM 3 FOR 2) || '0' "
            "|| "
            "SUBSTRING(dp.codlo_ant FROM 5 FOR 2)) AS CodUnidadeSub, "
            "dp.codlo_ant AS codUnidadeCompleto, ") +
            antiga + QStringLiteral(" AS codfonterecursos, ") + antiga +
            QStringLiteral(
                " AS fonteAntiga, dp.nempg, EXTRACT(YEAR FROM dp.datae) AS "
                "anoEmpenho, dp.datae, "
                "CASE WHEN dd.balco LIKE '3211%' AND dd.RPROC = 'S' THEN '1' "
                "WHEN dd.balco LIKE '3211%' AND dd.rproc = 'N' THEN '2' ELSE "
                "NULL END AS tipoop, "
                "SUM(rp.VALOR) AS vlop "
                "FROM RATEIO_PAGAMENTO rp "
                "LEFT JOIN despes dp ON dp.pkemp = rp.PKEMP AND dp.nempg = "
                "rp.nempg "
                "LEFT JOIN desdis dd ON dd.ficha = dp.ficha "
                "LEFT JOIN tabempresa te ON rp.empresa = te.empresa ") +
            TModuloGerador::SQL_Da_Base(QStringLiteral("te")) +
            QStringLiteral(
                "LEFT JOIN ordpag op ON op.ORDPG = rp.ORDPG "
                "LEFT JOIN descon dc ON dc.conta = rp.conta "
                "LEFT JOIN tabunidade tudp ON tudp.codlo = dp.codlo_ant "
                "LEFT JOIN tabunidade tudd ON tudd.codlo = dd.codlo "
                "WHERE op.comp = 'S' AND rp.valor > 0 ") +
            TModuloGerador::SQL_Da_Base(QStringLiteral("rp")) +
            (porAno ? QStringLiteral("AND EXTRACT(YEAR FROM dp.datae) BETWEEN "
                                     ":DESDE AND :ATE ")
                    : QString()) +
            QStringLiteral(
                "AND dd.EXTRA = 'S' AND dd.BALCO LIKE '3211%' "
                "AND COALESCE(dc.TIPOCONTABANCARIA_MA, 1) <> 0 AND ") +
            antiga + QStringLiteral(" IN (") + lista +
            QStringLiteral(
                ") GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 ORDER BY 7, 5"),
        dm.CdsAux2, valores);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux2.RecordCount(),
                           false);
    int sequencia = 0;
    for (dm.CdsAux2.First(); !dm.CdsAux2.Eof(); dm.CdsAux2.Next()) {
      const QString empenho = RPSDFonteTresDigitos_::Empenho(
          dm.CdsAux2, "EMPRESA", "NEMPG", "DATAE");
      // Found by the source the inscription knows: its three digits.
      if (semDisponibilidade.contains(
              empenho + campo(dm.CdsAux2, "FONTEANTIGA").trimmed())) {
        const auto resto = restos.find(empenho);
        RPSDFonteTresDigitos_::registros10e11(
            dm, resto == restos.end() ? nullptr : &resto->second, ++sequencia);
      }
      dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
      dm.Processar_Mensagens();
    }
    dm.CdsAux2.Close();
  }
  dm.Limpar_Filtros();
  if (dm.Contador < 1)
    dm.Gravar_Arquivo_Vazio();
  dm.Fechar_Arquivo();
}
