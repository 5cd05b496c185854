#pragma once
// The e-mail notification composer. The module sends no e-mail itself: it stores one row of
// ZELTA.NOTIFICACAO per ticked recipient (with its attachments in ZELTA.NOTIFICACAO_ANEXO),
// marked as not sent, for the notification service outside this system. Subject and message
// are typed or taken from a template of the process; the template variables of each
// recipient (as "<CLIENTE_CNPJ>") are filled in as the rows are stored. The storing is also
// called directly by windows that build the notifications themselves.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/forms/C_Form5.h"
#include "platform/data/DB.h"
#include "platform/rtl/Variant.h"

struct TTag {
  rtl::Variant variavel;  // with its angle brackets
  rtl::Variant valor;
};

class TEntidade {
 public:
  rtl::Variant idEntidade;
  std::vector<TTag> ListaTags;  // in the order added
  void adicionarTag(const TTag& tag);
  void adicionarTag(const rtl::Variant& variavel, const rtl::Variant& valor);
  // The tag of that variable, or nullptr.
  TTag* Tag(const std::string& variavel);
};

struct TAnexo {
  rtl::Variant nomeArquivo;     // without folder
  rtl::Variant caminhoArquivo;  // full path
  rtl::Variant tamanhoArquivo;  // formatted size
  rtl::Variant idEntidade;      // 0 or empty: every recipient
};

struct TNotificacoes {
  rtl::Variant chave, tabela, remetente, destinatario, assunto, mensagem, nome, codigoEmpresa,
      idProcesso;
  std::vector<std::shared_ptr<TAnexo>> ListaAnexos;
  std::shared_ptr<TEntidade> Entidade = std::make_shared<TEntidade>();
};

using TListaEntidades = std::vector<std::shared_ptr<TEntidade>>;
using TListaNotificacoes = std::vector<std::shared_ptr<TNotificacoes>>;

class TF_Notify : public TF_Single_Form5 {
  VCL_CLASS(TF_Notify, TF_Single_Form5)
 public:
  explicit TF_Notify(vcl::TComponent* AOwner);

  vcl::TSpeedButton* btnEnviar;
  vcl::TLabel* L_Remetente;
  vcl::TComboBox* cmbRemetente;
  vcl::TLabel* L_Assunto;
  vcl::TEdit* edtAssunto;
  vcl::TSpeedButton* btnLocalizarAssunto;
  vcl::TLabel* L_Mensagem;
  vcl::TMemo* meMensagens;
  vcl::TPanel* pnlAnexo;
  vcl::TLabel* L_Anexo;
  vcl::TSpeedButton* btnAnexarArquivo;
  vcl::TSpeedButton* btnRemoverAnexo;
  vcl::TListView* lvAnexos;
  vcl::TOpenDialog* OpenDialog1;
  vcl::TGroupBox* GroupDestinatarios;
  vcl::TDBGrid* grdDestinatario;
  vcl::TSpeedButton* btnEmailDestinatario;
  vcl::TSpeedButton* b_SelecionarTodos;
  vcl::TSpeedButton* b_DesmarcarTodos;
  vcl::TSpeedButton* b_InverterSelecao;
  data::TMemoryTable* qryDestinatario;  // the working list: never reaches the database
  data::TDataSource* dsDestinatario;

  double idProcesso = 0;
  double codigoEmpresa = 0;
  std::string vTabela;
  TListaNotificacoes listaNotificacoes;
  std::vector<std::shared_ptr<TAnexo>> listaAnexos;  // the composer's
  TListaEntidades ListaEntidades;                    // the caller's
  std::shared_ptr<TNotificacoes> notificacoes;       // the last one built

  // Prepares the composer before it is shown.
  void gerenciarNotificacoes(double idTipoProcesso, const std::string& tabela,
                             const TListaEntidades& ListaEntidade, double vCodigoEmpresa,
                             bool vExibiListaAnexos);
  // A copy of the record marked with the entity; false (after a warning) when a file of that
  // name is attached already.
  bool adicionarAnexo(const TAnexo& anexo, double idEntidade);
  void removerAnexo(const std::string& arquivo);
  static std::string getTamanhoArquivoFormatado(const std::string& Caminho);
  static std::int64_t TamanhoArquivoBytes(const std::string& arquivo);

  void alimentarGridDestinatario(const TListaEntidades& ListaEntidade);
  void alimentarListaNotificacoes();
  // Stops at the first notification that cannot be sent, with a warning naming its entity.
  bool validarListaDeEmail(const TListaNotificacoes& pListaNotificacoes);
  // Stores every notification with its attachments, all or nothing: true when every row was
  // written; otherwise the failures are shown and nothing of this call stays.
  bool notificar(const TListaNotificacoes& pListaNotificacoes);
  static std::string SubstituiVariavelMensagem(const std::vector<TTag>& ListaTags,
                                               const std::string& mensagemOriginal);
  // The check of one address.
  static bool EmailValido(const std::string& email);

  void FormShow(vcl::TObject* Sender) override;
  void btnEnviarClick(vcl::TObject* Sender);
  void btnLocalizarAssuntoClick(vcl::TObject* Sender);
  void btnEmailDestinatarioClick(vcl::TObject* Sender);
  void btnAnexarArquivoClick(vcl::TObject* Sender);
  void btnRemoverAnexoClick(vcl::TObject* Sender);

 private:
  enum class TMarca { Todos, Nenhum, Inverte };
  void Marca(TMarca marca);
  void GravaNovosEmails(const TListaNotificacoes& lista);
  std::string TipoEmailProcesso() const;
  bool inserindo_ = false;
};

extern TF_Notify* F_Notify;
