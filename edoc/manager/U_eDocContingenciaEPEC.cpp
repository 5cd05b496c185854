#include "edoc/manager/U_eDocContingenciaEPEC.h"

#include <vector>

#include "edoc/manager/U_eDoc.h"
#include "edoc/manager/VerificacoesEdoc.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

TSpeedButton* BotaoSelecao(TForm* dono, const char* nome, const std::string& texto, int x) {
  auto* b = new TSpeedButton(dono);
  b->SetName(nome);
  b->SetParent(dono);
  b->SetCaption(texto);
  b->SetBounds(x, 44, 120, 24);
  return b;
}

TLabel* Contador(TForm* dono, const char* nome, int x) {
  auto* l = new TLabel(dono);
  l->SetName(nome);
  l->SetParent(dono);
  l->SetBounds(x, 48, 170, 16);
  return l;
}

// The items generated again for an invoice, by its origin.
const char* ItensPorOrigem(const std::string& origem) {
  if (origem == "F")
    return "SELECT I.ID_ITEM_SAIDA_PRODUTO ITEM FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I\n"
           " WHERE I.SEQUENCIAL_NOTA_SAIDA = :NOTA ORDER BY I.ID_ITEM_SAIDA_PRODUTO";
  if (origem == "A")
    return "SELECT I.ID_ITEM_NOTA_SERVICO ITEM FROM ZELTA_MAT.ITEM_NOTA_SERVICO I\n"
           " WHERE I.SEQUENCIAL_NOTA_SAIDA = :NOTA ORDER BY I.ID_ITEM_NOTA_SERVICO";
  if (origem == "ES")
    return "SELECT I.SEQUENCIAL_ITEM_ENTRADA ITEM FROM ZELTA_MAT.ITEM_ENTRADA I\n"
           " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA ORDER BY I.SEQUENCIAL_ITEM_ENTRADA";
  // Cattle bought: the species lines, the described lines, or both, species first.
  if (origem == "FEA")
    return "SELECT I.ID_ITEM_ESPECIE_NOTA ITEM FROM ZELTA_PEC.ITEM_ESPECIE_NOTA I\n"
           " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA ORDER BY I.ID_ITEM_ESPECIE_NOTA";
  if (origem == "FEM")
    return "SELECT I.ID_ITEM_DESCRICAO_NOTA ITEM FROM ZELTA_PEC.ITEM_DESCRICAO_NOTA I\n"
           " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA ORDER BY I.ID_ITEM_DESCRICAO_NOTA";
  if (origem == "FE")
    return "SELECT ITEM FROM (\n"
           "  SELECT 1 FONTE, I.ID_ITEM_ESPECIE_NOTA ITEM FROM ZELTA_PEC.ITEM_ESPECIE_NOTA I\n"
           "   WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
           "  UNION ALL\n"
           "  SELECT 2, I.ID_ITEM_DESCRICAO_NOTA FROM ZELTA_PEC.ITEM_DESCRICAO_NOTA I\n"
           "   WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA) X\n"
           " ORDER BY FONTE, ITEM";
  // A customer's return entered on the inbound note; a return to the supplier of the note.
  if (origem == "DS")
    return "SELECT I.ID_DEVOLUCAO_CLIENTE_ITEM ITEM FROM ZELTA_VEN.DEVOLUCAO_CLIENTE D\n"
           "  JOIN ZELTA_VEN.DEVOLUCAO_CLIENTE_NOTA N\n"
           "    ON N.ID_DEVOLUCAO_CLIENTE = D.ID_DEVOLUCAO_CLIENTE\n"
           "  JOIN ZELTA_VEN.DEVOLUCAO_CLIENTE_ITEM I\n"
           "    ON I.ID_DEVOLUCAO_CLIENTE_NOTA = N.ID_DEVOLUCAO_CLIENTE_NOTA\n"
           " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA ORDER BY I.ID_DEVOLUCAO_CLIENTE_ITEM";
  if (origem == "DE")
    return "SELECT I.ID_ITEM_NOTA_DEVOLUCAO ITEM FROM ZELTA_MAT.NOTA_DEVOLUCAO D\n"
           "  JOIN ZELTA_PEC.ITEM_NOTA_DEVOLUCAO I\n"
           "    ON I.SEQUENCIAL_NOTA_DEVOLUCAO = D.SEQUENCIAL_NOTA_DEVOLUCAO\n"
           " WHERE D.SEQUENCIAL_NOTA_SAIDA = :NOTA ORDER BY I.ID_ITEM_NOTA_DEVOLUCAO";
  return nullptr;
}

}  // namespace

TF_eDocContingenciaEPEC::TF_eDocContingenciaEPEC(TComponent* AOwner)
    : TF_Single_Form5(AOwner), janela_(dynamic_cast<TF_eDoc*>(AOwner)) {
  if (!janela_) janela_ = F_eDoc;
  SetName("F_eDocContingenciaEPEC");
  SetCaption("Documentos em Contingência EPEC não Autorizados");
  SetBorderStyle(bsSingle);
  SetClientWidth(900);
  SetClientHeight(520);
  btnTransmitir = NovoBotaoFerramenta(this, ToolBar1, "btnTransmitir", "&Transmitir",
                                      "Transmitir NFe");
  btnResolver = NovoBotaoFerramenta(this, ToolBar1, "btnResolver", "&Resolver", "Resolver NFe");
  btnLocaliza = NovoBotaoFerramenta(this, ToolBar1, "btnLocaliza", "&Localiza", "Localizar NFe");
  btnGrava = NovoBotaoFerramenta(this, ToolBar1, "btnGrava", "&Grava", "Gravar e fechar a tela");
  // The strip reads transmit, resolve, find, save, then exit.
  for (TSpeedButton* b : {btnGrava, btnLocaliza, btnResolver, btnTransmitir}) b->SetLeft(0);
  B_Sair->SetHint("Fechar a janela");
  btnTransmitir->OnClick = [this](TObject*) { transmitirSelecionados(false); };
  btnGrava->OnClick = [this](TObject*) { transmitirSelecionados(false); };
  btnResolver->OnClick = [this](TObject*) { transmitirSelecionados(true); };
  btnLocaliza->OnClick = [this](TObject* s) { btnLocalizaClick(s); };

  btnSelecionarTodos = BotaoSelecao(this, "btnSelecionarTodos", "Selecionar Todos", 8);
  btnDesmarcarTodos = BotaoSelecao(this, "btnDesmarcarTodos", "Desmarcar Todos", 132);
  btnInverterSelecao = BotaoSelecao(this, "btnInverterSelecao", "Inverter Seleção", 256);
  btnSelecionarTodos->OnClick = [this](TObject*) { marcarSelecao(1); };
  btnDesmarcarTodos->OnClick = [this](TObject*) { marcarSelecao(0); };
  btnInverterSelecao->OnClick = [this](TObject*) { marcarSelecao(2); };
  lblEnviados = Contador(this, "lblEnviados", 400);
  lblAutorizados = Contador(this, "lblAutorizados", 580);
  lblErros = Contador(this, "lblErros", 740);

  Q_Nota = Own<data::TQuery>(this, "Q_Nota", "TQuery", &Database1());
  auto* upd = Own<data::TUpdateSQL>(this, "UpdNota", "TUpdateSQL");
  upd->SetModifySQL({"/* somente em memória */"});
  upd->SetInsertSQL({"/* somente em memória */"});
  upd->SetDeleteSQL({"/* somente em memória */"});
  Q_Nota->SetCachedUpdates(true);
  Q_Nota->SetUpdateObject(upd);
  Q_Nota->SetSQLText(
      "SELECT CASE WHEN NF.SITUACAO IN ('P','D','R') THEN 1 ELSE 0 END SEL,\n"
      "       NVL(NF.MODELO, '55') MODELO, NF.ESPECIE, NF.SERIE, NF.NUMERO_DOCUMENTO,\n"
      "       NF.ID_NOTA_FISCAL, ZELTA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO) MODO,\n"
      "       NF.SITUACAO, ZELTA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO) DESCRICAO_SITUACAO,\n"
      "       D.CODIGO_ENTIDADE, D.NOME, NF.DATA_EMISSAO, NF.DATA_SAIDA_ENTRADA, NF.VALOR_TOTAL,\n"
      "       NF.CATEGORIA, NF.USUARIO_CRIACAO || ' ' || TO_CHAR(NF.DATA_CRIACAO, 'DD/MM/YYYY')\n"
      "           USUARIO_CRIACAO, NF.CHAVE_ACESSO\n"
      "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
      "  LEFT JOIN ZELTA_VEN.ENTIDADE D ON D.ID_ENTIDADE = NF.ID_ENTIDADE_DESTINATARIO\n"
      " WHERE (NF.FORMA_EMISSAO = 4 AND NF.SITUACAO IN ('P','R'))\n"
      "    OR NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 2)\n"
      " ORDER BY NF.NUMERO_DOCUMENTO, NF.ID_NOTA_FISCAL");
  Q_Nota->AfterScroll = [this](data::TDataSet&) {
    if (!vEnviandoSefaz) return;
    if (qtdEnvio < qtd_total) ++qtdEnvio;
    mostraContadores();
  };
  auto* fonte = Own<data::TDataSource>(this, "DS_Nota", "TDataSource");
  fonte->SetDataSet(Q_Nota);
  cxGrid = new TcxGrid(this);
  cxGrid->SetName("cxGrid");
  cxGrid->SetParent(this);
  cxGrid->SetBounds(8, 74, 884, 300);
  cxGridView = new TcxGridDBTableView(this);
  cxGridView->SetName("cxGridView");
  cxGridView->SetDataSource(fonte);
  cxGrid->SetActiveView(cxGridView);
  struct Coluna {
    const char* campo;
    const char* titulo;
    int largura;
  };
  for (const Coluna& c : {Coluna{"SEL", " ", 26}, Coluna{"MODELO", "Mod.", 40},
                          Coluna{"ESPECIE", "Esp.", 40}, Coluna{"SERIE", "Serie ", 40},
                          Coluna{"NUMERO_DOCUMENTO", "Documento", 75},
                          Coluna{"ID_NOTA_FISCAL", "Chave", 60}, Coluna{"MODO", "Modo ", 60},
                          Coluna{"DESCRICAO_SITUACAO", "Situação", 130},
                          Coluna{"CODIGO_ENTIDADE", "Destinatário", 75},
                          Coluna{"NOME", "Razão Social", 200}, Coluna{"DATA_EMISSAO", "Emissão", 75},
                          Coluna{"DATA_SAIDA_ENTRADA", "Saída/Entrada", 85},
                          Coluna{"VALOR_TOTAL", "Valor Total", 85},
                          Coluna{"CATEGORIA", "Categoria ", 70},
                          Coluna{"USUARIO_CRIACAO", "Usuário Criação", 130},
                          Coluna{"CHAVE_ACESSO", "Chave de Acesso", 290}}) {
    TcxGridDBColumn* col = cxGridView->CreateColumn();
    col->FieldName = c.campo;
    col->Caption = c.titulo;
    col->Width = c.largura;
    col->Editing = std::string(c.campo) == "SEL";
    col->CheckBox = std::string(c.campo) == "SEL";
  }
  RichProgresso = new TRichEdit(this);
  RichProgresso->SetName("RichProgresso");
  RichProgresso->SetParent(this);
  RichProgresso->SetBounds(8, 380, 884, 132);
  RichProgresso->SetReadOnly(true);
}

void TF_eDocContingenciaEPEC::FormCreate(TObject* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  vEnviandoSefaz = false;
  qtdEnvio = 0;
  LimpaClausulaIn(2);
}

void TF_eDocContingenciaEPEC::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  abreLista();
}

void TF_eDocContingenciaEPEC::btnLocalizaClick(TObject*) {
  abreLista();
}

void TF_eDocContingenciaEPEC::abreLista() {
  Q_Nota->Close();
  Q_Nota->Open();
  qtd_total = qtd_autorizados = qtd_erros = 0;
  const bool enviando = vEnviandoSefaz;
  vEnviandoSefaz = false;
  for (Q_Nota->First(); !Q_Nota->Eof(); Q_Nota->Next()) {
    ++qtd_total;
    const std::string s = Q_Nota->FieldByName("SITUACAO")->AsString();
    if (s == "A") ++qtd_autorizados;
    if (s == "R" || s == "P") ++qtd_erros;
  }
  Q_Nota->First();
  vEnviandoSefaz = enviando;
  mostraContadores();
}

void TF_eDocContingenciaEPEC::mostraContadores() {
  lblEnviados->SetCaption("Documentos Enviados: " + std::to_string(qtdEnvio) + " / " +
                          std::to_string(qtd_total));
  lblAutorizados->SetCaption("Autorizados: " + std::to_string(qtd_autorizados));
  lblErros->SetCaption("Com Erro: " + std::to_string(qtd_erros));
}

void TF_eDocContingenciaEPEC::marcarSelecao(int marca) {
  if (!Q_Nota->Active()) abreLista();
  std::vector<rtl::Variant> chaves;
  for (int rec : cxGridView->VisibleRecords()) {
    data::TRowPeek peek(*Q_Nota, rec);
    chaves.push_back(Q_Nota->FieldByName("ID_NOTA_FISCAL")->Value());
  }
  Q_Nota->DisableControls();
  for (const rtl::Variant& chave : chaves) {
    if (!Q_Nota->Locate("ID_NOTA_FISCAL", chave)) continue;
    const int atual = static_cast<int>(Q_Nota->FieldByName("SEL")->AsInteger());
    Q_Nota->Edit();
    Q_Nota->FieldByName("SEL")->SetAsInteger(marca == 2 ? (atual == 1 ? 0 : 1) : marca);
    Q_Nota->Post();
  }
  Q_Nota->First();
  Q_Nota->EnableControls();
}

void TF_eDocContingenciaEPEC::habilitarControles(bool habilita) {
  btnTransmitir->SetEnabled(habilita);
  btnResolver->SetEnabled(habilita);
  for (int i = 0; i < cxGridView->ColumnCount(); ++i)
    cxGridView->Columns(i)->Editing = habilita && cxGridView->Columns(i)->FieldName == "SEL";
}

void TF_eDocContingenciaEPEC::escreverProgresso(const std::string& texto, TColor cor) {
  RichProgresso->AddLine(texto, cor, cor == clBlack ? TFontStyles{0} : TFontStyles{fsBold});
}

void TF_eDocContingenciaEPEC::copiarLogEdoc() {
  if (!janela_) return;
  RichProgresso->Clear();
  TRichEdit* log = janela_->RichProgresso;
  for (int i = 0; i < log->Lines()->Count(); ++i) {
    const TTextAttributes a = log->LineAttributes(i);
    RichProgresso->AddLine(log->Lines()->Get(i), a.Color, a.Style);
  }
}

void TF_eDocContingenciaEPEC::regerarNotaFiscal(double idNota) {
  data::TQuery n(&Database1());
  n.SetSQLText(
      "SELECT SEQUENCIAL_NOTA, ORIGEM FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :NOTA");
  n.ParamByName("NOTA")->SetAsFloat(idNota);
  n.Open();
  const std::string origem = n.FieldByName("ORIGEM")->AsString();
  const char* itens = ItensPorOrigem(origem);
  if (!itens)
    throw rtl::Exception("A regeração de notas de origem " + origem +
                         " ainda não está disponível nesta versão.");
  std::vector<double> lista;
  {
    data::TQuery i(&Database1());
    i.SetSQLText(itens);
    i.ParamByName("NOTA")->SetValue(n.FieldByName("SEQUENCIAL_NOTA")->Value());
    for (i.Open(); !i.Eof(); i.Next()) lista.push_back(i.FieldByName("ITEM")->AsFloat());
  }
  // The block commits: the shared session must hold nothing else pending.
  ExigeSessaoSemPendencias();
  std::string bloco =
      "BEGIN\n"
      "  ZELTA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
      "  :ID := ZELTA_NFE.PKG_NOTA_FISCAL.GERAR_NFE(:SEQUENCIAL, :ORIGEM, 1);\n";
  for (size_t k = 0; k < lista.size(); ++k)
    bloco += "  ZELTA_NFE.PKG_NOTA_FISCAL.GERAR_ITEM_NFE(:ID, :ITEM" + std::to_string(k) + ", " +
             std::to_string(k + 1) + ");\n";
  bloco +=
      "  COMMIT;\n"
      "  ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
      "EXCEPTION WHEN OTHERS THEN\n"
      "  ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
      "  RAISE;\n"
      "END;";
  data::TQuery q(&Database1());
  q.SetSQLText(bloco);
  q.ParamByName("ID")->SetDataType(data::ftFloat);
  q.ParamByName("ID")->SetParamType(data::ptInputOutput);
  q.ParamByName("ID")->SetAsFloat(idNota);
  q.ParamByName("SEQUENCIAL")->SetValue(n.FieldByName("SEQUENCIAL_NOTA")->Value());
  q.ParamByName("ORIGEM")->SetAsString(origem);
  for (size_t k = 0; k < lista.size(); ++k)
    q.ParamByName("ITEM" + std::to_string(k))->SetAsFloat(lista[k]);
  q.ExecSQL();
}

void TF_eDocContingenciaEPEC::transmitirSelecionados(bool regerar) {
  habilitarControles(false);
  vEnviandoSefaz = true;
  struct Reabilita {
    TF_eDocContingenciaEPEC& d;
    ~Reabilita() {
      d.habilitarControles(true);
      d.vEnviandoSefaz = false;
      if (d.RichProgresso->CanFocus()) d.RichProgresso->SetFocus();
    }
  } reabilita{*this};
  if (!Q_Nota->Active()) abreLista();
  // Only the marked notes go to the manager window: its selection starts empty.
  LimpaClausulaIn(1);
  std::vector<double> marcadas;
  for (Q_Nota->First(); !Q_Nota->Eof(); Q_Nota->Next())
    if (Q_Nota->FieldByName("SEL")->AsInteger() == 1)
      marcadas.push_back(Q_Nota->FieldByName("ID_NOTA_FISCAL")->AsFloat());
  for (double id : marcadas) {
    if (regerar) regerarNotaFiscal(id);
    InsereClausulaIn(1, rtl::Variant(id));
    InsereClausulaIn(2, rtl::Variant(id));
  }
  qtdEnvio = 0;
  RichProgresso->Clear();
  escreverProgresso("Aguarde o processamento em vermelho", clRed);
  if (janela_) {
    data::TQuery* selecao = janela_->Q_NFeSelecionada;
    selecao->Close();
    selecao->Open();
    selecao->First();
    janela_->resolverNFeFacade(selecao);
    copiarLogEdoc();
  }
  escreverProgresso("Processo Concluído", clBlack);
  abreLista();
}
