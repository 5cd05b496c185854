#pragma once
// The tab "Importação XML" of the demo's intake list with addressed documents of the test's
// own, emitted on a day of the month on which the demo has none and searched for that day as
// the clerk types it, the in-process kit pointing at the fake tax authority, and what the clerk
// checks, clicks and reads in the result log.
#include <string>
#include <vector>

#include "inbound/intake/DestinadosNotaEntrada.h"
#include "inbound/intake/U_HistoricoManifesto.h"
#include "inbound/intake/U_Notas_Destinadas_Mde.h"
#include "tests/edoc/native/KitNativo.h"
#include "tests/inbound/NotasEntradaFixture.h"
#include "tests/inbound/import/XmlImportacaoFixture.h"

class DestinadosTest : public NotasEntradaTest {
 public:
  DestinadosTest() { Abre(); }

  // The day of the test's documents: this month (their keys' month), before the demo's, which
  // are today's.
  rtl::TDateTime Dia() { return rtl::DateOf(DataServidor()) - 6; }

  // An addressed document of company 1 emitted on the test's day; returns its key.
  struct TDocumento {
    long numero = 1;
    std::string especie = "NFE";
    std::string situacao = "AUTORIZADA";
    std::string xml = "N";      // xml_download
    std::string ciencia = "N";  // cienciaoperacao_confirmada
    std::string emitente = xmlteste::CnpjFornecedor();
    std::string nome = "FORNECEDOR DEMO";  // "" leaves nome_emitente null
    bool comValor = true;
  };
  std::string Documento(const TDocumento& d) {
    const std::string chave =
        xmlteste::Chave(d.emitente, d.especie == "CTE" ? "57" : "55", d.numero);
    Exec(
        "INSERT INTO ZELTA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, CHAVE,"
        " ESPECIE, SITUACAO_NFE, IMPORTADA, TIPO_CONSULTA, DHEMI, SERIE, NNF, VALOR_TOTAL,"
        " CNPJ_EMITENTE, NOME_EMITENTE, XML_DOWNLOAD, IGNORAR_IMPORTACAO, ARQUIVO_XML_INVALIDO,"
        " CIENCIAOPERACAO_CONFIRMADA, NSU)"
        " VALUES (:I, 1, :C, :E, :S, 0, :E, :D, '1', :N, :V, :CNPJ, :NOME, :X, NULL, 'N', :CI,"
        " :NSU)",
        {{"I", 970000 + d.numero},
         {"C", chave},
         {"E", d.especie},
         {"S", d.situacao},
         {"D", Dia() + 0.5},
         {"N", static_cast<std::int64_t>(d.numero)},
         {"V", d.comValor ? rtl::Variant(150.25) : rtl::Variant()},
         {"CNPJ", d.emitente},
         {"NOME", d.nome.empty() ? rtl::Variant() : rtl::Variant(d.nome)},
         {"X", d.xml},
         {"CI", d.ciencia},
         {"NSU", static_cast<std::int64_t>(4300 + d.numero)}});
    return chave;
  }
  // A registered event of a key (the newest is its last).
  void Evento(const std::string& chave, const std::string& evento,
              const std::string& protocolo = "") {
    destinados::RegistraManifesto(db(), chave, evento, "<retorno evento=\"" + evento + "\"/>",
                                  protocolo);
  }

  // The tab searched for the test's day.
  void Aba() {
    if (lista->pgPrincipal->ActivePage() != lista->tsImportacaoXML)
      lista->pgPrincipal->UserSelectTab(lista->tsImportacaoXML);
    vcl::UserTypeDate(lista->DataInicialXml, Dia());
    vcl::UserTypeDate(lista->DataFinalXml, Dia());
    vcl::UserClick(lista->btnLocaliza);
  }
  data::TQuery& Xml() { return *lista->Q_ImportacaoXML; }
  vcl::TcxGridDBTableView& Grade() { return *lista->view_ImportacaoXML; }
  // The view row of a key (-1 when not listed).
  int Linha(const std::string& chave) {
    vcl::TcxGridDBTableView& v = Grade();
    v.Invalidate();
    for (int r = 0; r < v.ViewRowCount(); ++r) {
      data::TRowPeek peek(Xml(), v.RecordIndex(r));
      if (Xml().FieldByName("CHAVE")->AsString() == chave) return r;
    }
    return -1;
  }
  std::string Valor(const std::string& chave, const char* campo) {
    const int r = Linha(chave);
    if (r < 0) return "<fora>";
    data::TRowPeek peek(Xml(), Grade().RecordIndex(r));
    const rtl::Variant v = Xml().FieldByName(campo)->Value();
    return v.IsNull() ? "<null>" : v.AsString();
  }
  int Coluna(const char* campo) {
    for (int c = 0; c < Grade().VisibleColumnCount(); ++c)
      if (Grade().VisibleColumns(c)->FieldName == campo) return c;
    return -1;
  }
  // The clerk clicks the row's check box.
  void Marca(const std::string& chave) {
    const int r = Linha(chave);
    ASSERT_GE(r, 0) << chave;
    Grade().UserToggleCheck(r, Coluna("CHECK"));
  }
  bool Marcada(const std::string& chave) { return Valor(chave, "CHECK") == "1"; }
  // The lines of the result log, and their colours.
  std::vector<std::string> Log() {
    std::vector<std::string> r;
    const vcl::TStrings& l = *lista->redtResultado->Lines();
    for (int i = 0; i < l.Count(); ++i) r.push_back(l[i]);
    return r;
  }
  vcl::TColor CorLinha(const std::string& texto) {
    const std::vector<std::string> l = Log();
    for (size_t i = 0; i < l.size(); ++i)
      if (l[i] == texto) return lista->redtResultado->LineAttributes(static_cast<int>(i)).Color;
    ADD_FAILURE() << "not in the log: " << texto;
    return vcl::clNone;
  }
  int Historico(const std::string& chave, const std::string& evento) {
    return static_cast<int>(
        Scalar("SELECT COUNT(*) FROM ZELTA_NFE.HISTORICO_MANIFESTO WHERE CHAVE_ACESSO = :C"
               " AND EVENTO = :E",
               {{"C", chave}, {"E", evento}})
            .AsInteger());
  }
  // "Manifestação" clicked; `dialogo` works in the manifestation dialog when one is shown.
  void Manifesta(const std::function<void(TF_Notas_Destinadas_Mde&)>& dialogo = {}) {
    if (dialogo)
      dialogos.Modal("F_Notas_Destinadas_Mde", [&](vcl::TForm& f) {
        auto& d = dynamic_cast<TF_Notas_Destinadas_Mde&>(f);
        dialogo(d);
        if (d.ModalResult() == vcl::mrNone) d.SetModalResult(vcl::mrCancel);
      });
    vcl::UserClick(lista->b_mde);
  }
  std::string cnpjEmpresa() {
    return Texto("SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
  }

  TKitNativo kit{db()};
};
