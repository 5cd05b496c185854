#include "frame/services/U_Notify.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "platform/data/Session.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf.h"

using namespace vcl;

TF_Notify* F_Notify = nullptr;

namespace {

// The characters an address may not hold.
const std::u32string& CaracteresInvalidos() {
  static const std::u32string c =
      U"àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:/\\|#$%&*§!()][{}<>˜ˆ´ªº+¹²³";
  return c;
}

std::u32string ParaU32(const std::string& texto) {
  std::u32string s;
  const std::u16string u = rtl::Utf8ToUtf16(texto);
  for (size_t i = 0; i < u.size(); ++i) {
    char32_t c = u[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < u.size()) {
      c = 0x10000 + ((c - 0xD800) << 10) + (u[i + 1] - 0xDC00);
      ++i;
    }
    s += c;
  }
  return s;
}

std::vector<std::string> SeparaEnderecos(const std::string& lista) {
  std::vector<std::string> partes;
  size_t ini = 0;
  for (;;) {
    const size_t fim = lista.find(';', ini);
    partes.push_back(lista.substr(ini, fim == std::string::npos ? fim : fim - ini));
    if (fim == std::string::npos) break;
    ini = fim + 1;
  }
  return partes;
}

std::string Inteiro(double valor) {
  return std::to_string(static_cast<std::int64_t>(std::llround(valor)));
}

// The entity's key as its list and messages show it.
std::string TextoChave(const rtl::Variant& v) {
  if (v.Type() == rtl::VarType::Float && v.AsFloat() == std::floor(v.AsFloat()))
    return Inteiro(v.AsFloat());
  return v.AsString();
}

TSpeedButton* Botao(TForm* dono, TWinControl* pai, const char* nome, const std::string& texto,
                    const std::string& dica, int x, int y, int w) {
  auto* b = new TSpeedButton(dono);
  b->SetName(nome);
  b->SetParent(pai);
  b->SetCaption(texto);
  b->SetHint(dica);
  b->SetShowHint(!dica.empty());
  b->SetBounds(x, y, w, 24);
  return b;
}

TLabel* Rotulo(TForm* dono, TWinControl* pai, const char* nome, const std::string& texto, int x,
               int y) {
  auto* l = new TLabel(dono);
  l->SetName(nome);
  l->SetParent(pai);
  l->SetCaption(texto);
  l->SetBounds(x, y, 100, 16);
  return l;
}

}  // namespace

// ------------------------------------------------------------------ records

void TEntidade::adicionarTag(const TTag& tag) {
  ListaTags.push_back(tag);
}

void TEntidade::adicionarTag(const rtl::Variant& variavel, const rtl::Variant& valor) {
  ListaTags.push_back({variavel, valor});
}

TTag* TEntidade::Tag(const std::string& variavel) {
  for (TTag& t : ListaTags)
    if (rtl::UpperCase(t.variavel.AsString()) == rtl::UpperCase(variavel)) return &t;
  return nullptr;
}

// ------------------------------------------------------------------ window

TF_Notify::TF_Notify(TComponent* AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_Notify");
  SetCaption("Notificação");
  SetBounds(0, 0, 720, 720);
  btnEnviar = NovoBotaoFerramenta(this, ToolBar1, "btnEnviar", "&Enviar", "Enviar Notificação");
  btnEnviar->OnClick = [this](TObject* Sender) { btnEnviarClick(Sender); };

  L_Remetente = Rotulo(this, this, "L_Remetente", "Remetente", 12, 50);
  cmbRemetente = new TComboBox(this);
  cmbRemetente->SetName("cmbRemetente");
  cmbRemetente->SetParent(this);
  cmbRemetente->SetStyle(csDropDownList);
  cmbRemetente->SetBounds(90, 47, 330, 22);
  L_Assunto = Rotulo(this, this, "L_Assunto", "Assunto", 12, 80);
  edtAssunto = new TEdit(this);
  edtAssunto->SetName("edtAssunto");
  edtAssunto->SetParent(this);
  edtAssunto->SetBounds(90, 77, 578, 22);
  btnLocalizarAssunto =
      Botao(this, this, "btnLocalizarAssunto", "...", "Selecionar o Assunto", 674, 76, 30);
  btnLocalizarAssunto->OnClick = [this](TObject* Sender) { btnLocalizarAssuntoClick(Sender); };
  L_Mensagem = Rotulo(this, this, "L_Mensagem", "Mensagem", 12, 106);
  meMensagens = new TMemo(this);
  meMensagens->SetName("meMensagens");
  meMensagens->SetParent(this);
  meMensagens->SetBounds(12, 124, 692, 248);

  pnlAnexo = new TPanel(this);
  pnlAnexo->SetName("pnlAnexo");
  pnlAnexo->SetParent(this);
  pnlAnexo->SetBevelOuter(bvNone);
  pnlAnexo->SetBounds(12, 378, 692, 124);
  L_Anexo = Rotulo(this, pnlAnexo, "L_Anexo", "Anexo", 0, 4);
  btnAnexarArquivo =
      Botao(this, pnlAnexo, "btnAnexarArquivo", "Anexar", "Anexar Arquivo", 0, 24, 80);
  btnRemoverAnexo = Botao(this, pnlAnexo, "btnRemoverAnexo", "Remover", "Remover Anexo", 0, 52, 80);
  lvAnexos = new TListView(this);
  lvAnexos->SetName("lvAnexos");
  lvAnexos->SetParent(pnlAnexo);
  lvAnexos->SetBounds(86, 4, 606, 116);
  lvAnexos->AddColumn("Arquivo", 440);
  lvAnexos->AddColumn("Tamanho", 140);
  btnAnexarArquivo->OnClick = [this](TObject* Sender) { btnAnexarArquivoClick(Sender); };
  btnRemoverAnexo->OnClick = [this](TObject* Sender) { btnRemoverAnexoClick(Sender); };
  lvAnexos->OnDblClick = [this](TObject*) {
    if (TListItem* item = lvAnexos->Selected())
      for (const auto& a : listaAnexos)
        if (a->nomeArquivo.AsString() == item->Caption()) AbreArquivo(a->caminhoArquivo.AsString());
  };
  OpenDialog1 = new TOpenDialog(this);
  OpenDialog1->SetName("OpenDialog1");
  OpenDialog1->Filter = "Todos os arquivos|*.*";

  GroupDestinatarios = new TGroupBox(this);
  GroupDestinatarios->SetName("GroupDestinatarios");
  GroupDestinatarios->SetParent(this);
  GroupDestinatarios->SetCaption("Destinatários");
  GroupDestinatarios->SetBounds(12, 508, 692, 200);

  qryDestinatario = Own<data::TMemoryTable>(this, "qryDestinatario", "TQuery");
  qryDestinatario->SetName("qryDestinatario");
  qryDestinatario->FieldDefs().Add("SELECIONADO", data::ftInteger);
  qryDestinatario->FieldDefs().Add("ID_ENTIDADE", data::ftLargeint);
  qryDestinatario->FieldDefs().Add("CODIGO_CLIENTE", data::ftLargeint);
  qryDestinatario->FieldDefs().Add("RAZAO_SOCIAL", data::ftString, 100);
  qryDestinatario->FieldDefs().Add("EMAIL", data::ftString, 4000);
  // The list holds the caller's recipients only: no row is added or removed by hand.
  qryDestinatario->BeforeInsert = [this](data::TDataSet&) {
    if (!inserindo_) rtl::Abort();
  };
  qryDestinatario->BeforeDelete = [](data::TDataSet&) { rtl::Abort(); };
  dsDestinatario = Own<data::TDataSource>(this, "dsDestinatario", "TDataSource");
  dsDestinatario->SetDataSet(qryDestinatario);
  grdDestinatario = new TDBGrid(this);
  grdDestinatario->SetName("grdDestinatario");
  grdDestinatario->SetParent(GroupDestinatarios);
  grdDestinatario->SetBounds(8, 20, 530, 172);
  grdDestinatario->SetDataSource(dsDestinatario);
  TColumn* tick = grdDestinatario->AddColumn("SELECIONADO", " ", 26);
  tick->CheckBox = true;
  grdDestinatario->AddColumn("CODIGO_CLIENTE", "Código", 70)->ReadOnly = true;
  grdDestinatario->AddColumn("RAZAO_SOCIAL", "Razão Social", 200)->ReadOnly = true;
  grdDestinatario->AddColumn("EMAIL", "e-mail", 210);
  grdDestinatario->ColumnsChanged();
  btnEmailDestinatario = Botao(this, GroupDestinatarios, "btnEmailDestinatario", "Adicionar e-mail",
                               "Adicionar um e-mail do destinatário", 546, 20, 138);
  b_SelecionarTodos = Botao(this, GroupDestinatarios, "b_SelecionarTodos", "Selecionar Todos",
                            "Selecionar Todos", 546, 54, 138);
  b_DesmarcarTodos = Botao(this, GroupDestinatarios, "b_DesmarcarTodos", "Desmarcar Todos",
                           "Desmarcar Todos", 546, 82, 138);
  b_InverterSelecao = Botao(this, GroupDestinatarios, "b_InverterSelecao", "Inverter Seleção",
                            "Inverter Seleção", 546, 110, 138);
  btnEmailDestinatario->OnClick = [this](TObject* Sender) { btnEmailDestinatarioClick(Sender); };
  b_SelecionarTodos->OnClick = [this](TObject*) { Marca(TMarca::Todos); };
  b_DesmarcarTodos->OnClick = [this](TObject*) { Marca(TMarca::Nenhum); };
  b_InverterSelecao->OnClick = [this](TObject*) { Marca(TMarca::Inverte); };

  // The address and template searches use the module's shared search dialog.
  if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = Create<TF_PesquisaGlobal2>(Application);
}

std::string TF_Notify::TipoEmailProcesso() const {
  if (idProcesso == 1) return "FI";
  if (idProcesso == 2) return "CP";
  return "";
}

void TF_Notify::gerenciarNotificacoes(double idTipoProcesso, const std::string& tabela,
                                      const TListaEntidades& ListaEntidade, double vCodigoEmpresa,
                                      bool vExibiListaAnexos) {
  idProcesso = idTipoProcesso;
  vTabela = tabela;
  codigoEmpresa = vCodigoEmpresa;
  pnlAnexo->SetVisible(vExibiListaAnexos);
  meMensagens->SetHeight(vExibiListaAnexos ? 248 : 378);
  qryDestinatario->Close();
  qryDestinatario->CreateDataSet();

  data::TQuery remetentes(&Database1());
  remetentes.SetSQLText(
      "SELECT REMETENTE FROM (\n"
      " SELECT 1 ORDEM, 0 ID, REMETENTE_DEFAULT REMETENTE FROM ZELTA.PROCESSO_NOTIFICACAO\n"
      "  WHERE ID_PROCESSO_NOTIFICACAO = :PROCESSO\n"
      " UNION ALL\n"
      " SELECT 2, EE.ID_ENTIDADE_EMAIL, EE.EMAIL FROM ZELTA_VEN.ENTIDADE_EMAIL EE,\n"
      "        ZELTA_RH.FUNCIONARIO F\n"
      "  WHERE EE.ID_ENTIDADE = F.ID_ENTIDADE AND TRIM(F.USERNAME) = TRIM(:USUARIO))\n"
      " WHERE REMETENTE IS NOT NULL ORDER BY ORDEM, ID");
  remetentes.ParamByName("PROCESSO")->SetAsFloat(idProcesso);
  remetentes.ParamByName("USUARIO")->SetAsString(UsuarioAtual());
  remetentes.Open();
  cmbRemetente->Items()->Clear();
  for (; !remetentes.Eof(); remetentes.Next())
    cmbRemetente->Items()->Add(remetentes.Fields()[0]->AsString());
  cmbRemetente->SetItemIndex(cmbRemetente->Items()->Count() > 0 ? 0 : -1);

  alimentarGridDestinatario(ListaEntidade);
  ListaEntidades = ListaEntidade;
}

void TF_Notify::alimentarGridDestinatario(const TListaEntidades& ListaEntidade) {
  if (!qryDestinatario->Active()) qryDestinatario->CreateDataSet();
  const std::string tipo = TipoEmailProcesso();
  for (const auto& entidade : ListaEntidade) {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT E.CODIGO_ENTIDADE, E.NOME, EE.EMAIL, NVL(EE.TIPO_MAIL, 'PE') TIPO_MAIL\n"
        "  FROM ZELTA_VEN.ENTIDADE E\n"
        "  LEFT OUTER JOIN ZELTA_VEN.ENTIDADE_EMAIL EE ON EE.ID_ENTIDADE = E.ID_ENTIDADE\n"
        " WHERE E.ID_ENTIDADE = :ENTIDADE\n"
        " ORDER BY EE.ID_ENTIDADE_EMAIL");
    q.ParamByName("ENTIDADE")->SetValue(entidade->idEntidade);
    q.Open();
    if (q.IsEmpty()) continue;
    std::string emails;
    for (; !q.Eof(); q.Next())
      if (!tipo.empty() && q.FieldByName("TIPO_MAIL")->AsString() == tipo &&
          !q.FieldByName("EMAIL")->IsNull())
        emails += (emails.empty() ? "" : ";") + q.FieldByName("EMAIL")->AsString();
    q.First();
    inserindo_ = true;
    try {
      qryDestinatario->Append();
      qryDestinatario->FieldByName("SELECIONADO")->SetAsInteger(1);
      qryDestinatario->FieldByName("ID_ENTIDADE")->SetValue(entidade->idEntidade);
      qryDestinatario->FieldByName("CODIGO_CLIENTE")
          ->SetValue(q.FieldByName("CODIGO_ENTIDADE")->Value());
      qryDestinatario->FieldByName("RAZAO_SOCIAL")->SetAsString(q.FieldByName("NOME")->AsString());
      qryDestinatario->FieldByName("EMAIL")->SetAsString(emails);
      qryDestinatario->Post();
    } catch (...) {
      inserindo_ = false;
      throw;
    }
    inserindo_ = false;
  }
  qryDestinatario->First();
}

std::int64_t TF_Notify::TamanhoArquivoBytes(const std::string& arquivo) {
  std::error_code erro;
  const auto tamanho = std::filesystem::file_size(arquivo, erro);
  return erro ? -1 : static_cast<std::int64_t>(tamanho);
}

std::string TF_Notify::getTamanhoArquivoFormatado(const std::string& Caminho) {
  const double bytes = static_cast<double>(TamanhoArquivoBytes(Caminho));
  if (bytes <= 1024) return rtl::FormatFloat("#.##", bytes) + " bytes";
  if (bytes <= 1048576) return rtl::FormatFloat("#.##", bytes / 1024) + " Kb";
  if (bytes <= 1073741824) return rtl::FormatFloat("#.##", bytes / 1048576) + " Mb";
  return rtl::FormatFloat("#.##", bytes / 1073741824) + " Gb";
}

bool TF_Notify::adicionarAnexo(const TAnexo& anexo, double idEntidade) {
  for (const auto& a : listaAnexos)
    if (a->nomeArquivo.AsString() == anexo.nomeArquivo.AsString()) {
      MessageDlg("ATENÇÃO: O Arquivo \" " + anexo.nomeArquivo.AsString() +
                     "\" já foi anexado. Por favor verifique.",
                 mtWarning, {mbOK});
      return false;
    }
  auto copia = std::make_shared<TAnexo>(anexo);
  copia->idEntidade = idEntidade;
  listaAnexos.push_back(copia);
  return true;
}

void TF_Notify::removerAnexo(const std::string& arquivo) {
  std::erase_if(listaAnexos, [&](const auto& a) { return a->nomeArquivo.AsString() == arquivo; });
}

void TF_Notify::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  lvAnexos->Clear();
  for (const auto& a : listaAnexos) {
    TListItem* item = lvAnexos->AddItem(a->nomeArquivo.AsString());
    item->AddSubItem(a->tamanhoArquivo.AsString());
  }
}

void TF_Notify::btnAnexarArquivoClick(TObject*) {
  if (!OpenDialog1->Execute()) return;
  const std::string caminho = OpenDialog1->FileName;
  std::error_code erro;
  if (!std::filesystem::is_regular_file(caminho, erro)) return;
  TAnexo anexo;
  anexo.nomeArquivo = std::filesystem::path(caminho).filename().string();
  anexo.caminhoArquivo = caminho;
  anexo.tamanhoArquivo = getTamanhoArquivoFormatado(caminho);
  if (!adicionarAnexo(anexo, 0)) return;
  TListItem* item = lvAnexos->AddItem(anexo.nomeArquivo.AsString());
  item->AddSubItem(anexo.tamanhoArquivo.AsString());
}

void TF_Notify::btnRemoverAnexoClick(TObject*) {
  TListItem* item = lvAnexos->Selected();
  if (!item) return;
  const std::string nome = item->Caption();
  lvAnexos->Delete(item->Index());
  removerAnexo(nome);
}

void TF_Notify::Marca(TMarca marca) {
  qryDestinatario->CheckBrowseMode();
  if (qryDestinatario->IsEmpty()) return;
  const data::TBookmark lugar = qryDestinatario->GetBookmark();
  qryDestinatario->DisableControls();
  for (qryDestinatario->First(); !qryDestinatario->Eof(); qryDestinatario->Next()) {
    data::TField* f = qryDestinatario->FieldByName("SELECIONADO");
    qryDestinatario->Edit();
    if (marca == TMarca::Todos)
      f->SetAsInteger(1);
    else if (marca == TMarca::Nenhum)
      f->SetAsInteger(0);
    else
      f->SetAsInteger(f->AsInteger() == 0 ? 1 : 0);
    qryDestinatario->Post();
  }
  qryDestinatario->EnableControls();
  qryDestinatario->GotoBookmark(lugar);
}

void TF_Notify::btnLocalizarAssuntoClick(TObject*) {
  const std::string processo = Inteiro(idProcesso);
  const rtl::Variant escolhido = F_PesquisaGlobal2->Open(
      "SELECT ID_AUTO_TEXTO \"Código\", ASSUNTO \"Assunto\", MENSAGEM \"Mensagem\"\n"
      "  FROM ZELTA.AUTO_TEXTO WHERE ID_PROCESSO_NOTIFICACAO = " +
          processo,
      1, 2, 3, pgWordSearch);
  if (escolhido.IsNull()) return;
  const std::string doProcesso = "ID_PROCESSO_NOTIFICACAO = " + processo;
  edtAssunto->SetText(
      BuscaValor("ZELTA.AUTO_TEXTO", "ASSUNTO", "ID_AUTO_TEXTO", escolhido, doProcesso).AsString());
  const std::string mensagem =
      BuscaValor("ZELTA.AUTO_TEXTO", "MENSAGEM", "ID_AUTO_TEXTO", escolhido, doProcesso).AsString();
  meMensagens->Lines()->Add(mensagem);
}

void TF_Notify::btnEmailDestinatarioClick(TObject*) {
  qryDestinatario->CheckBrowseMode();
  if (qryDestinatario->IsEmpty()) return;
  const std::string entidade = TextoChave(qryDestinatario->FieldByName("ID_ENTIDADE")->Value());
  const std::string tipo = TipoEmailProcesso();
  const rtl::Variant escolhido = F_PesquisaGlobal2->Open(
      "SELECT EMAIL \"Email\",\n"
      "       DECODE(TIPO_MAIL, 'FI', 'Financeiro', 'FA', 'Faturamento', 'CO', 'Comercial',\n"
      "              'EX', 'Exportação', 'PE', 'Pessoal', 'CP', 'Compras',\n"
      "              'Transferencia de Arquivos') \"Tipo de Email\"\n"
      "  FROM ZELTA_VEN.ENTIDADE_EMAIL\n"
      " WHERE ID_ENTIDADE = " +
          entidade + (tipo.empty() ? "" : " AND NVL(TIPO_MAIL, 'PE') <> '" + tipo + "'"),
      1, 2, 3, pgWordSearch);
  if (escolhido.IsNull()) return;
  qryDestinatario->Edit();
  data::TField* email = qryDestinatario->FieldByName("EMAIL");
  const std::string atual = rtl::Trim(email->AsString());
  email->SetAsString(atual.empty() ? escolhido.AsString() : atual + ";" + escolhido.AsString());
  qryDestinatario->Post();
}

void TF_Notify::alimentarListaNotificacoes() {
  listaNotificacoes.clear();
  for (qryDestinatario->First(); !qryDestinatario->Eof(); qryDestinatario->Next()) {
    if (qryDestinatario->FieldByName("SELECIONADO")->AsInteger() != 1) continue;
    auto n = std::make_shared<TNotificacoes>();
    n->assunto = edtAssunto->Text();
    n->mensagem = meMensagens->Text();
    n->remetente = cmbRemetente->Text();
    n->destinatario = qryDestinatario->FieldByName("EMAIL")->AsString();
    n->tabela = vTabela;
    n->chave = qryDestinatario->FieldByName("ID_ENTIDADE")->Value();
    n->nome = qryDestinatario->FieldByName("RAZAO_SOCIAL")->AsString();
    n->idProcesso = idProcesso;
    n->codigoEmpresa = codigoEmpresa;
    n->ListaAnexos = listaAnexos;
    const std::string chave = TextoChave(n->chave);
    for (const auto& e : ListaEntidades)
      if (TextoChave(e->idEntidade) == chave) n->Entidade = e;
    listaNotificacoes.push_back(n);
    notificacoes = n;
  }
}

bool TF_Notify::EmailValido(const std::string& email) {
  const std::u32string e = ParaU32(email);
  if (e.size() < 8) return false;
  const size_t arroba = e.find(U'@');
  if (arroba == std::u32string::npos || e.find(U'@', arroba + 1) != std::u32string::npos)
    return false;
  if (e.find(U'.') == std::u32string::npos) return false;
  for (char32_t borda : {e.front(), e.back()})
    if (borda == U'.' || borda == U'@') return false;
  if (e[arroba - 1] == U'.' || e[arroba + 1] == U'.') return false;
  return e.find_first_of(CaracteresInvalidos()) == std::u32string::npos;
}

bool TF_Notify::validarListaDeEmail(const TListaNotificacoes& pListaNotificacoes) {
  for (const auto& n : pListaNotificacoes) {
    const std::string quem = TextoChave(n->chave) + " - " + n->nome.AsString() + "!";
    auto recusa = [&](const std::string& texto) {
      MessageDlg(texto + quem, mtWarning, {mbOK});
      return false;
    };
    if (rtl::Trim(n->mensagem.AsString()).empty())
      return recusa("É Necessário Informar uma Mensagem para a Entidade: ");
    if (rtl::Trim(n->remetente.AsString()).empty())
      return recusa("É Necessário Informar o Remetente para a Entidade: ");
    if (rtl::Trim(n->assunto.AsString()).empty())
      return recusa("É Necessário Informar o Assunto para a Entidade: ");
    if (rtl::Trim(n->destinatario.AsString()).empty())
      return recusa("É Necessário informar o Email para a Entidade: ");
    for (const std::string& endereco : SeparaEnderecos(n->destinatario.AsString()))
      if (!EmailValido(rtl::Trim(endereco))) return recusa("Email Inválido para a Entidade: ");
  }
  return true;
}

void TF_Notify::GravaNovosEmails(const TListaNotificacoes& lista) {
  for (const auto& n : lista) {
    const std::string tipo = n->idProcesso.AsFloat() == 1   ? "FI"
                             : n->idProcesso.AsFloat() == 2 ? "CP"
                                                            : "PE";
    std::string enderecos = n->destinatario.AsString();
    std::erase_if(enderecos, [](char c) { return c == '\r' || c == '\n'; });
    for (const std::string& parte : SeparaEnderecos(enderecos)) {
      const std::string endereco = rtl::AnsiLowerCase(rtl::Trim(parte));
      if (endereco.empty()) continue;
      try {
        data::TQuery q(&Database1());
        q.SetSQLText(
            "INSERT INTO ZELTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, "
            "EMAIL)\n"
            "SELECT ZELTA_VEN.SQ_ENTIDADE_EMAIL.NEXTVAL, :ENTIDADE, :TIPO, :EMAIL FROM DUAL\n"
            " WHERE NOT EXISTS (SELECT 1 FROM ZELTA_VEN.ENTIDADE_EMAIL\n"
            "                    WHERE ID_ENTIDADE = :ENTIDADE AND TIPO_MAIL = :TIPO\n"
            "                      AND LOWER(EMAIL) = :EMAIL)");
        q.ParamByName("ENTIDADE")->SetValue(n->chave);
        q.ParamByName("TIPO")->SetAsString(tipo);
        q.ParamByName("EMAIL")->SetAsString(endereco);
        q.ExecSQL();
      } catch (const std::exception& e) {
        RegistraFalha("E-mail do destinatário não registrado: " + std::string(e.what()));
      }
    }
  }
}

std::string TF_Notify::SubstituiVariavelMensagem(const std::vector<TTag>& ListaTags,
                                                 const std::string& mensagemOriginal) {
  std::string texto = mensagemOriginal;
  for (const TTag& tag : ListaTags) {
    const std::string variavel = tag.variavel.AsString();
    if (variavel.empty()) continue;
    const std::string valor = tag.valor.AsString();
    const std::string procurado = rtl::UpperCase(variavel);
    size_t p = 0;
    while ((p = rtl::UpperCase(texto).find(procurado, p)) != std::string::npos) {
      texto.replace(p, variavel.size(), valor);
      p += valor.size();
    }
  }
  return texto;
}

bool TF_Notify::notificar(const TListaNotificacoes& pListaNotificacoes) {
  data::TDatabase& db = Database1();
  // All or nothing: a notification never goes out without its attachments, and a retry
  // never sends twice what went before.
  const bool propria = !db.InTransaction();
  const std::string marca = "ZELTA_NOTIFICACAO";
  if (propria)
    db.StartTransaction();
  else
    db.GetSession().Savepoint(marca);
  std::vector<std::string> falhas;
  for (const auto& n : pListaNotificacoes) {
    std::vector<std::shared_ptr<TAnexo>> anexos;
    std::string nomes;
    const std::string chave = TextoChave(n->chave);
    for (const auto& a : n->ListaAnexos) {
      const rtl::Variant& dono = a->idEntidade;
      if (dono.IsNull() || dono.AsString().empty() || dono.AsFloat() == 0 ||
          TextoChave(dono) == chave) {
        anexos.push_back(a);
        nomes += (nomes.empty() ? "" : "; ") + a->nomeArquivo.AsString();
      }
    }
    if (TTag* lista = n->Entidade->Tag("<LISTA_ANEXO>")) lista->valor = nomes;
    const std::string mensagem =
        SubstituiVariavelMensagem(n->Entidade->ListaTags, n->mensagem.AsString());
    const std::string assunto =
        SubstituiVariavelMensagem(n->Entidade->ListaTags, n->assunto.AsString());
    std::int64_t id = 0;
    try {
      id = ProximoSequencial("ZELTA.SQ_NOTIFICACAO");
      data::TQuery q(&db);
      q.SetSQLText(
          "INSERT INTO ZELTA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO,\n"
          " USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA,\n"
          " CHAVE, CODIGO_EMPRESA) VALUES (:ID, :PROCESSO, SYSDATE, :USUARIO, 'E', :REMETENTE,\n"
          " :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, :TABELA, :CHAVE, :EMPRESA)");
      q.ParamByName("ID")->SetAsInteger(id);
      q.ParamByName("PROCESSO")->SetValue(n->idProcesso);
      q.ParamByName("USUARIO")->SetAsString(rtl::Trim(UsuarioAtual()));
      q.ParamByName("REMETENTE")->SetAsString(n->remetente.AsString());
      q.ParamByName("DESTINATARIO")->SetAsString(n->destinatario.AsString());
      q.ParamByName("ASSUNTO")->SetAsString(assunto);
      q.ParamByName("MENSAGEM")->SetAsMemo(mensagem);
      q.ParamByName("TABELA")->SetAsString(n->tabela.AsString());
      q.ParamByName("CHAVE")->SetAsString(chave);
      q.ParamByName("EMPRESA")->SetValue(n->codigoEmpresa);
      q.ExecSQL();
    } catch (const std::exception& e) {
      falhas.push_back("Erro ao gerar Notificação. Erro: " + std::string(e.what()));
      continue;
    }
    for (const auto& a : anexos) {
      try {
        std::ifstream arquivo(a->caminhoArquivo.AsString(), std::ios::binary);
        if (!arquivo)
          throw rtl::Exception("O arquivo " + a->caminhoArquivo.AsString() + " não pôde ser lido.");
        const rtl::Bytes conteudo{std::istreambuf_iterator<char>(arquivo),
                                  std::istreambuf_iterator<char>()};
        data::TQuery q(&db);
        q.SetSQLText(
            "INSERT INTO ZELTA.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO,\n"
            " NOME_ARQUIVO) VALUES (ZELTA.SQ_NOTIFICACAO_ANEXO.NEXTVAL, :NOTIFICACAO, :ANEXO,\n"
            " :NOME)");
        q.ParamByName("NOTIFICACAO")->SetAsInteger(id);
        q.ParamByName("ANEXO")->SetAsBlob(conteudo);
        q.ParamByName("NOME")->SetAsString(a->nomeArquivo.AsString());
        q.ExecSQL();
      } catch (const std::exception& e) {
        falhas.push_back("Erro ao gerar Anexo Notificação. Erro: " + std::string(e.what()));
      }
    }
  }
  if (falhas.empty()) {
    if (propria)
      db.Commit();
    else
      db.GetSession().ReleaseSavepoint(marca);
    return true;
  }
  if (propria)
    db.Rollback();
  else
    db.GetSession().RollbackToSavepoint(marca);
  std::string texto;
  for (const std::string& f : falhas) texto += f + "\n";
  MessageDlg(texto + "Nenhuma notificação foi gravada.", mtError, {mbOK});
  return false;
}

void TF_Notify::btnEnviarClick(TObject*) {
  if (MessageDlg("Deseja Enviar as Notificações?", mtConfirmation, mbYesNo) != mrYes) return;
  DefocusControl();
  qryDestinatario->CheckBrowseMode();
  bool algum = false;
  for (qryDestinatario->First(); !qryDestinatario->Eof(); qryDestinatario->Next())
    if (qryDestinatario->FieldByName("SELECIONADO")->AsInteger() == 1) algum = true;
  if (!algum) {
    MessageDlg("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.",
               mtWarning, {mbOK});
    rtl::Abort();
  }
  bool gravou = false;
  try {
    alimentarListaNotificacoes();
    if (validarListaDeEmail(listaNotificacoes)) {
      GravaNovosEmails(listaNotificacoes);
      gravou = notificar(listaNotificacoes);
      if (!gravou) {
        // Nothing was stored: the composer stays open with what was typed.
        listaNotificacoes.clear();
        return;
      }
      MessageDlg("Notificações Geradas com Sucesso!", mtWarning, {mbOK});
    }
  } catch (const rtl::EAbort&) {
    listaNotificacoes.clear();
    throw;
  } catch (const std::exception& e) {
    listaNotificacoes.clear();
    MessageDlg("Erro: " + std::string(e.what()), mtWarning, {mbOK});
    return;
  }
  listaNotificacoes.clear();
  Close();
}
