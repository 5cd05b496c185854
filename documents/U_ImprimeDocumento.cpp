#include "documents/U_ImprimeDocumento.h"

#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/reports/U_Preview.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "platform/print/ReportRender.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/cxEditors.h"

using namespace vcl;

TF_ImprimeDocumento* F_ImprimeDocumento = nullptr;

std::string SqlModelosUsuario() {
  return "SELECT M.ID_MODELO_DOCUMENTO \"Código\", M.DESCRICAO \"Descrição\"\n"
         "  FROM ZELTA.MODELO_DOCUMENTO M\n"
         "  JOIN ZELTA.GRUPO_DOCUMENTO_PASTA P\n"
         "    ON P.ID_GRUPO_DOCUMENTO_PASTA = M.ID_GRUPO_DOCUMENTO_PASTA\n"
         " WHERE EXISTS (SELECT 1 FROM ZELTA.GRUPO_DOCUMENTO_USUARIO G\n"
         "                WHERE G.ID_GRUPO_DOCUMENTO = P.ID_GRUPO_DOCUMENTO\n"
         "                  AND G.USUARIO = TRIM(USER))";
}

namespace {

constexpr int kAlturaVazia = 145;

TLabel* NovoRotulo(TForm* dono, TWinControl* pai, const std::string& nome, int x, int y, int w) {
  auto* l = new TLabel(dono);
  l->SetName(nome);
  l->SetParent(pai);
  l->SetBounds(x, y, w, 16);
  return l;
}

bool ENumero(const std::string& t, double& v) {
  try {
    v = rtl::StrToFloat(rtl::Trim(t));
    return true;
  } catch (const rtl::Exception&) {
    return false;
  }
}

// The lines of a text separated by CR LF (or LF alone).
std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> r;
  std::string linha;
  for (char c : texto) {
    if (c == '\r') continue;
    if (c == '\n') {
      r.push_back(linha);
      linha.clear();
    } else {
      linha += c;
    }
  }
  if (!linha.empty()) r.push_back(linha);
  return r;
}

TF_PesquisaGlobal5& Pesquisa(TComponent* dono) {
  if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = vcl::Create<TF_PesquisaGlobal5>(dono);
  return *F_PesquisaGlobal5;
}

}  // namespace

TF_ImprimeDocumento::TF_ImprimeDocumento(TComponent* AOwner)
    : TF_Print_Form5(AOwner), Motor(this) {
  SetName("F_ImprimeDocumento");
  SetCaption("Impressão de Documentos");
  SetBorderStyle(bsSingle);
  SetClientWidth(520);
  SetHeight(kAlturaVazia);
  lblModelo = NovoRotulo(this, this, "lblModelo", 8, 52, 60);
  lblModelo->SetCaption("Modelo");
  edtDocumento = new TEdit(this);
  edtDocumento->SetName("edtDocumento");
  edtDocumento->SetParent(this);
  edtDocumento->SetBounds(70, 48, 80, 22);
  btnDocumento = new TSpeedButton(this);
  btnDocumento->SetName("btnDocumento");
  btnDocumento->SetParent(this);
  btnDocumento->SetBounds(152, 47, 24, 24);
  btnDocumento->SetGlyph(TStockGlyph::Find);
  btnDocumento->SetHint("Pesquisa (F3)");
  btnDocumento->SetShowHint(true);
  lblDocumento = NovoRotulo(this, this, "lblDocumento", 182, 52, 330);
  lblDocumento->SetCaption("<Nenhum>");
  TFont negrito = lblDocumento->Font();
  negrito.Style = fsBold;
  negrito.Color = clNavy;
  lblDocumento->SetFont(negrito);
  gbParametros = new TGroupBox(this);
  gbParametros->SetName("gbParametros");
  gbParametros->SetParent(this);
  gbParametros->SetCaption("Parâmetros");
  gbParametros->SetAlign(alBottom);
  gbParametros->SetHeight(25);
  gbParametros->OnEnter = [this](TObject*) { SelectNext(true); };

  Q_Reports = Own<data::TQuery>(this, "Q_Reports", "TQuery", &Database1());
  Q_Reports->SetSQLText(
      "SELECT * FROM ZELTA.MODELO_DOCUMENTO WHERE ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO");
  qryParametros = Own<data::TQuery>(this, "qryParametros", "TQuery", &Database1());
  qryParametros->SetSQLText(
      "SELECT NOME, LABEL, TIPO, VALOR_DEFAULT, NVL(TAMANHO, 100) TAMANHO, ORDEM,\n"
      "       NVL(PESQUISA_DESCRICAO, 0) PESQUISA_DESCRICAO\n"
      "  FROM ZELTA.MODELO_DOCUMENTO_PARAMETRO\n"
      " WHERE ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO AND NVL(PARAMETRO_INTERNO, 0) = 0\n"
      " ORDER BY ORDEM");

  B_Visualiza->OnClick = [this](TObject* s) { B_VisualizaClick(s); };
  B_Imprime->OnClick = [this](TObject* s) { B_VisualizaClick(s); };
  btnDocumento->OnClick = [this](TObject* s) { btnDocumentoClick(s); };
  edtDocumento->OnExit = [this](TObject* s) { edtDocumentoExit(s); };
  edtDocumento->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    edtDocumentoKeyDown(s, k, sh);
  };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

TF_ImprimeDocumento::~TF_ImprimeDocumento() {
  if (F_ImprimeDocumento == this) F_ImprimeDocumento = nullptr;
}

void TF_ImprimeDocumento::FormCreate(TObject* Sender) {
  TF_Print_Form5::FormCreate(Sender);
  Motor.DiretorioTemp = DiretorioTemporario();
}

void TF_ImprimeDocumento::FormClose(TObject*, TCloseAction&) {
  Motor.LiberaConsultasModelo(NumeroModelo());
  Motor.FinalizaSoftware();
}

double TF_ImprimeDocumento::NumeroModelo() const {
  double v = 0;
  return ENumero(edtDocumento->Text(), v) ? v : 0;
}

// ------------------------------------------------------------------ the model number

void TF_ImprimeDocumento::btnDocumentoClick(TObject*) {
  if (edtDocumento->CanFocus()) edtDocumento->SetFocus();
  const rtl::Variant v = Pesquisa(this).Open(SqlModelosUsuario(), 1, 1, 2, pgWordSearch, "");
  if (v.IsNull()) return;
  edtDocumento->SetText(v.AsString());
  edtDocumentoExit(edtDocumento);
}

void TF_ImprimeDocumento::edtDocumentoKeyDown(TObject* Sender, Word& Key, TShiftState) {
  if (Key == VK_TAB || Key == VK_RETURN) edtDocumentoExit(Sender);
  if (Key == VK_F3) btnDocumento->Click();
}

void TF_ImprimeDocumento::edtDocumentoExit(TObject*) {
  NovoDocumento = edtDocumento->Text();
  if (NovoDocumento == AntigoDocumento) return;
  double antigo = 0;
  Motor.LiberaConsultasModelo(ENumero(AntigoDocumento, antigo) ? antigo : 0);
  Motor.FinalizaSoftware();
  AntigoDocumento = NovoDocumento;
  LimpaParametros();
  lblDocumento->SetCaption("<Nenhum>");
  if (rtl::Trim(NovoDocumento).empty()) return;
  double id = 0;
  rtl::Variant descricao;
  if (ENumero(NovoDocumento, id)) {
    data::TQuery q(&Database1());
    q.SetSQLText("SELECT \"Descrição\" FROM (" + SqlModelosUsuario() + ") WHERE \"Código\" = :ID");
    q.ParamByName("ID")->SetAsFloat(id);
    q.Open();
    if (!q.IsEmpty()) descricao = q.Fields()[0]->Value();
  }
  if (descricao.IsNull()) {
    MessageDlg("Atenção! Documento não localizado. Por favor verifique.", mtWarning, {mbOK});
    rtl::Abort();
  }
  lblDocumento->SetCaption(descricao.AsString());
  MontaParametros(id);
}

// ------------------------------------------------------------------ the parameter controls

void TF_ImprimeDocumento::LimpaParametros() {
  while (gbParametros->ControlCount() > 0) gbParametros->Controls(0)->Free();
  gbParametros->SetHeight(25);
  SetHeight(kAlturaVazia);
}

void TF_ImprimeDocumento::MontaParametros(double id) {
  qryParametros->Close();
  qryParametros->ParamByName("ID_MODELO_DOCUMENTO")->SetAsFloat(id);
  qryParametros->Open();
  int topo = 25;
  auto cresce = [this](int d) {
    gbParametros->SetHeight(gbParametros->Height() + d);
    if (Height() + d <= Screen->Height() - 70) SetHeight(Height() + d);
  };
  for (qryParametros->First(); !qryParametros->Eof(); qryParametros->Next()) {
    const std::string nome = rtl::Trim(qryParametros->FieldByName("NOME")->AsString());
    const std::string tipo = rtl::AnsiUpperCase(rtl::Trim(qryParametros->FieldByName("TIPO")->AsString()));
    const int tamanho = static_cast<int>(qryParametros->FieldByName("TAMANHO")->AsInteger());
    const auto ordem = static_cast<std::intptr_t>(qryParametros->FieldByName("ORDEM")->AsInteger());
    const bool pesquisa = qryParametros->FieldByName("PESQUISA_DESCRICAO")->AsInteger() == 1;
    cresce(25);
    TLabel* rotulo = NovoRotulo(this, gbParametros, "lbl" + nome, 2, topo + 3, 100);
    rotulo->SetCaption(qryParametros->FieldByName("LABEL")->AsString());
    rotulo->SetAlignment(taRightJustify);
    TWinControl* controle = nullptr;
    bool lista = false;
    if (tipo == "CARACTER" || tipo == "NUMÉRICO") {
      auto* e = new TEdit(this);
      e->SetText(qryParametros->FieldByName("VALOR_DEFAULT")->AsString());
      e->SetBounds(104, topo, tamanho, 22);
      controle = e;
    } else if (tipo == "DATA") {
      auto* d = new TcxDateEdit(this);
      d->SetDate(rtl::Date());
      d->SetBounds(104, topo, tamanho, 22);
      controle = d;
    } else if (tipo == "LISTA DE VALORES") {
      auto* m = new TMemo(this);
      m->SetScrollBars(ssVertical);
      m->SetHint("Pressione Ctrl+ENTER para adicionar itens");
      m->SetShowHint(true);
      m->SetBounds(104, topo, tamanho, 50);
      controle = m;
      lista = true;
    }
    if (controle) {
      controle->SetName(nome);
      controle->SetParent(gbParametros);
      controle->SetTag(ordem);
    }
    if (pesquisa) {
      auto* b = new TSpeedButton(this);
      b->SetName("psq" + nome);
      b->SetParent(gbParametros);
      b->SetFlat(true);
      b->SetGlyph(TStockGlyph::Find);
      b->SetBounds(104 + tamanho + 2, topo, 24, 24);
      b->SetTag(ordem);
      if (lista) {
        b->OnClick = [this](TObject* s) { PesquisaListaClick(s); };
      } else {
        b->OnClick = [this](TObject* s) { PesquisaParametroClick(s); };
        TLabel* d = NovoRotulo(this, gbParametros, "lblPsq" + nome, 104 + tamanho + 27, topo + 3,
                               200);
        TFont f = d->Font();
        f.Style = fsBold;
        f.Color = clNavy;
        d->SetFont(f);
        d->SetTag(ordem);
        if (auto* e = dynamic_cast<TEdit*>(controle)) {
          e->OnExit = [this](TObject* s) { ParametroExit(s); };
          e->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { ParametroKeyDown(s, k, sh); };
        }
      }
      if (lista)
        controle->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
          ParametroKeyDown(s, k, sh);
        };
    }
    if (lista) {
      cresce(28);
      topo += 50;
    } else {
      topo += 25;
    }
  }
}

std::string TF_ImprimeDocumento::BuscaComandoPesquisa(double id, const std::string& nome) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT Q.COMANDO_SQL FROM ZELTA.MODELO_DOCUMENTO_QUERY Q\n"
      "  JOIN ZELTA.MODELO_DOCUMENTO_PARAMETRO P\n"
      "    ON P.ID_MODELO_DOCUMENTO_QUERY = Q.ID_MODELO_DOCUMENTO_QUERY\n"
      " WHERE P.ID_MODELO_DOCUMENTO = :ID AND UPPER(P.NOME) = UPPER(:NOME)");
  q.ParamByName("ID")->SetAsFloat(id);
  q.ParamByName("NOME")->SetAsString(nome);
  q.Open();
  const std::string sql = q.IsEmpty() ? std::string() : q.Fields()[0]->AsString();
  modelos::ValidaConsultaModelo(nome, sql);
  return sql;
}

void TF_ImprimeDocumento::PesquisaParametroClick(TObject* Sender) {
  const std::string nome = static_cast<TComponent*>(Sender)->Name().substr(3);
  auto* controle = dynamic_cast<TWinControl*>(FindComponent(nome));
  const std::string sql = BuscaComandoPesquisa(NumeroModelo(), nome);
  const rtl::Variant v = Pesquisa(this).Open(sql, 1, 1, 2, pgWordSearch, "");
  if (!v.IsNull()) {
    if (auto* m = dynamic_cast<TMemo*>(controle)) {
      m->Lines()->Add(v.AsString());
    } else if (auto* e = dynamic_cast<TEdit*>(controle)) {
      e->SetText(v.AsString());
      ParametroExit(e);
    }
  }
  if (controle && controle->CanFocus()) controle->SetFocus();
}

void TF_ImprimeDocumento::PesquisaListaClick(TObject* Sender) {
  const std::string nome = static_cast<TComponent*>(Sender)->Name().substr(3);
  auto* lista = dynamic_cast<TMemo*>(FindComponent(nome));
  const std::string sql = BuscaComandoPesquisa(NumeroModelo(), nome);
  // The other parameters' values reach the look-up bound, never written into its text.
  data::TQuery texto(&Database1());
  texto.SetSQLText(sql);
  data::TParams valores;
  for (int i = 0; i < gbParametros->ControlCount(); ++i) {
    TControl* c = gbParametros->Controls(i);
    data::TParam* p = texto.Params().FindParam(c->Name());
    if (!p || valores.FindParam(c->Name())) continue;
    data::TParam* v = valores.CreateParam(data::ftUnknown, p->Name());
    if (auto* d = dynamic_cast<TcxDateEdit*>(c)) {
      v->SetAsDateTime(d->Date());
    } else if (auto* m = dynamic_cast<TMemo*>(c)) {
      v->SetAsString(m->Lines()->Count() > 0 ? m->Lines()->Get(0) : std::string());
    } else if (dynamic_cast<TEdit*>(c)) {
      v->SetAsString(c->Text());
    }
  }
  for (int i = 0; i < gbParametros->ControlCount(); ++i)
    if (auto* m = dynamic_cast<TMemo*>(gbParametros->Controls(i))) {
      LimpaClausulaIn(m->Tag());
      for (int k = 0; k < m->Lines()->Count(); ++k)
        InsereClausulaIn(m->Tag(), rtl::Variant(m->Lines()->Get(k)));
    }
  const rtl::Variant v = Pesquisa(this).Open(sql, valores, 1, 2, 3, pgWordSearch, "");
  if (!v.IsNull() && lista) lista->Lines()->Add(v.AsString());
  if (lista && lista->CanFocus()) lista->SetFocus();
}

void TF_ImprimeDocumento::ParametroExit(TObject* Sender) {
  auto* campo = dynamic_cast<TEdit*>(Sender);
  if (!campo) return;
  auto* descricao = dynamic_cast<TLabel*>(FindComponent("lblPsq" + campo->Name()));
  if (!descricao) return;
  if (campo->Text().empty()) {
    descricao->SetCaption("");
    return;
  }
  const std::string sql = BuscaComandoPesquisa(NumeroModelo(), campo->Name());
  data::TQuery colunas(&Database1());
  colunas.SetSQLText(sql);
  colunas.SetReadOnlyTransaction(true);
  colunas.Open();
  const std::string primeira = colunas.Fields()[0]->FieldName();
  colunas.Close();
  data::TQuery q(&Database1());
  q.SetSQLText("SELECT * FROM (" + sql + ") PESQUISA WHERE TO_CHAR(\"" + primeira +
               "\") = :VALOR_PESQUISA");
  q.SetReadOnlyTransaction(true);
  q.ParamByName("VALOR_PESQUISA")->SetAsString(campo->Text());
  q.Open();
  descricao->SetCaption(!q.IsEmpty() && q.FieldCount() > 1 ? q.Fields()[1]->AsString() : "");
}

void TF_ImprimeDocumento::ParametroKeyDown(TObject* Sender, Word& Key, TShiftState) {
  if (Key != VK_F3) return;
  if (auto* b = dynamic_cast<TSpeedButton*>(
          FindComponent("psq" + static_cast<TComponent*>(Sender)->Name())))
    b->Click();
}

// ------------------------------------------------------------------ preview and print

void TF_ImprimeDocumento::AtribuiParametrosConsultas(const std::string&, double id) {
  for (const modelos::TConsultaModelo& c : modelos::ConsultasModelo(id)) {
    data::TQuery* q = Motor.Consulta(c.Nome);
    if (!q) continue;
    q->Close();
    for (int i = 0; i < q->Params().Count(); ++i) {
      data::TParam& p = q->Params()[i];
      TComponent* controle = FindComponent(p.Name());
      if (!controle || dynamic_cast<TControl*>(controle) == nullptr ||
          static_cast<TControl*>(controle)->Parent() != gbParametros)
        continue;
      if (auto* d = dynamic_cast<TcxDateEdit*>(controle)) {
        p.SetAsDateTime(d->Date());
        continue;
      }
      const std::string texto = static_cast<TControl*>(controle)->Text();
      double n = 0;
      if (p.DataType() == data::ftFloat && ENumero(texto, n))
        p.SetAsFloat(n);
      else
        p.SetAsString(texto);
    }
  }
  for (int i = 0; i < gbParametros->ControlCount(); ++i)
    if (auto* m = dynamic_cast<TMemo*>(gbParametros->Controls(i))) {
      LimpaClausulaIn(m->Tag());
      for (int k = 0; k < m->Lines()->Count(); ++k)
        InsereClausulaIn(m->Tag(), rtl::Variant(m->Lines()->Get(k)));
    }
}

bool TF_ImprimeDocumento::GeraDocumento(double id) {
  try {
    Motor.LiberaConsultasModelo(id);
    Motor.CriaConsultasModelo("D", id);
    AtribuiParametrosConsultas("D", id);
    Motor.GeraDocumento(Q_Reports->FieldByName("MODELO")->AsBytes(),
                        Q_Reports->FieldByName("NOME_ARQUIVO")->AsString(), id);
    return true;
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception&) {
    Application->MessageBox(modelos::kSemAcessoModelo, modelos::kCaptionAdvertencia,
                            MB_OK | MB_ICONWARNING);
    return false;
  }
}

void TF_ImprimeDocumento::VisualizaDocumentoOffice(TObject*, double id) {
  Motor.FinalizaSoftware();
  if (GeraDocumento(id) && !Motor.VisualizaDocumentos())
    Application->MessageBox(
        "Não foi possível abrir o documento preenchido.\r\nVerifique se existe um programa "
        "instalado para abri-lo.",
        modelos::kCaptionAdvertencia, MB_OK | MB_ICONWARNING);
  Application->MessageBox(modelos::kProcessoConcluido, modelos::kCaptionAviso,
                          MB_OK | MB_ICONINFORMATION);
}

void TF_ImprimeDocumento::ImprimeDocumentoOffice(TObject*, double id) {
  Motor.FinalizaSoftware();
  struct Fim {
    modelos::TMotorModelos& m;
    ~Fim() { m.FinalizaSoftware(); }
  } fim{Motor};
  if (Motor.VerificaSoftware() == "NENHUM") {
    Application->MessageBox(modelos::kSemSoftware, modelos::kCaptionAdvertencia,
                            MB_OK | MB_ICONERROR);
    return;
  }
  if (!GeraDocumento(id)) return;
  if (!PrintDialog1->Execute()) return;
  try {
    if (!Motor.ImprimeDocumentos("", std::max(PrintDialog1->Copies, 1))) return;
  } catch (const rtl::Exception& e) {
    Application->MessageBox(e.what(), modelos::kCaptionAdvertencia, MB_OK | MB_ICONWARNING);
    return;
  }
  Application->MessageBox(modelos::kProcessoConcluido, modelos::kCaptionAviso,
                          MB_OK | MB_ICONINFORMATION);
}

void TF_ImprimeDocumento::PreparaRelatorio(double id) {
  Motor.LiberaConsultasModelo(id);
  Motor.CriaConsultasModelo("R", id);
  AtribuiParametrosConsultas("R", id);
  Motor.CarregaRelatorio(modelos::TextoLayout(*Q_Reports->FieldByName("MODELO")), id);
}

void TF_ImprimeDocumento::VisualizaRelatorioModelo(double id) {
  PreparaRelatorio(id);
  VisualizaRelatorio(*Motor.CurrentReport);
}

void TF_ImprimeDocumento::ImprimeRelatorioModelo(double id) {
  PreparaRelatorio(id);
  PrintDialog1->AllowPrintToFile = true;
  if (!PrintDialog1->Execute()) return;
  const print::TReportDocument doc = Motor.CurrentReport->Prepare();
  if (!PrintDialog1->PrintFileName.empty())
    print::SalvaPdf(doc, PrintDialog1->PrintFileName);
  else
    print::ImprimeRelatorio(doc, "", std::max(PrintDialog1->Copies, 1));
}

void TF_ImprimeDocumento::Executa(bool visualiza, TObject* Sender) {
  if (rtl::Trim(edtDocumento->Text()).empty()) {
    Application->MessageBox("Informe um modelo antes !!!", modelos::kCaptionAdvertencia,
                            MB_OK | MB_ICONWARNING);
    return;
  }
  const double id = NumeroModelo();
  std::string tipo;
  try {
    Q_Reports->Close();
    Q_Reports->ParamByName("ID_MODELO_DOCUMENTO")->SetAsFloat(id);
    Q_Reports->Open();
    if (Q_Reports->IsEmpty()) throw rtl::Exception("modelo não encontrado");
    tipo = rtl::Trim(Q_Reports->FieldByName("TIPO")->AsString());
  } catch (const rtl::Exception&) {
    Application->MessageBox(modelos::kProblemasModelo, modelos::kCaptionAdvertencia,
                            MB_OK | MB_ICONERROR);
  }
  struct Libera {
    TF_ImprimeDocumento& j;
    double id;
    ~Libera() { j.Motor.LiberaConsultasModelo(id); }
  } libera{*this, id};
  if (visualiza) {
    if (tipo == "R")
      VisualizaRelatorioModelo(id);
    else
      VisualizaDocumentoOffice(Sender, id);
  } else {
    if (tipo == "R")
      ImprimeRelatorioModelo(id);
    else
      ImprimeDocumentoOffice(Sender, id);
  }
}

void TF_ImprimeDocumento::B_VisualizaClick(TObject* Sender) {
  Executa(Sender == B_Visualiza, Sender);
}

void TF_ImprimeDocumento::SemTela(double ID, const data::TParams& Params, TObject* Sender,
                                  bool visualiza) {
  edtDocumento->SetText(rtl::FloatToStr(ID));
  edtDocumentoExit(nullptr);
  for (int i = 0; i < Params.Count(); ++i) {
    const data::TParam& p = Params[i];
    auto* c = dynamic_cast<TControl*>(FindComponent(p.Name()));
    if (!c || c->Parent() != gbParametros) continue;
    if (auto* d = dynamic_cast<TcxDateEdit*>(c)) {
      d->SetDateTime(p.AsDateTime());
    } else if (auto* m = dynamic_cast<TMemo*>(c)) {
      m->Lines()->Clear();
      for (const std::string& l : Linhas(p.AsString())) m->Lines()->Add(l);
    } else if (dynamic_cast<TEdit*>(c)) {
      c->SetText(p.AsString());
    }
  }
  Executa(visualiza, Sender);
}

void TF_ImprimeDocumento::VisualizaDocumentoSemTela(double ID, const data::TParams& Params,
                                                    TObject* Sender) {
  SemTela(ID, Params, Sender, true);
}

void TF_ImprimeDocumento::ImprimeDocumentoSemTela(double ID, const data::TParams& Params,
                                                  TObject* Sender) {
  SemTela(ID, Params, Sender, false);
}
