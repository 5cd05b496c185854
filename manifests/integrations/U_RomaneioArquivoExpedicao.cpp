#include "manifests/integrations/U_RomaneioArquivoExpedicao.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/FormatoOracle.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "platform/data/SqliteOracleFunctions.h"
#include "platform/net/Json.h"
#include "platform/rtl/MaskUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf.h"

using namespace vcl;
namespace fs = std::filesystem;

namespace {

std::string Troca(std::string s, const std::string& de, const std::string& para) {
  for (size_t p = 0; (p = s.find(de, p)) != std::string::npos; p += para.size())
    s.replace(p, de.size(), para);
  return s;
}

bool TextoFixo(const TColunaExpedicao& c) { return c.Nome.compare(0, 10, "Texto Fixo") == 0; }
bool ColunaData(const TColunaExpedicao& c) { return c.Nome.compare(0, 4, "Data") == 0; }
bool ColunaZeros(const TColunaExpedicao& c) { return c.Nome.compare(0, 5, "Zeros") == 0; }
bool ColunaHora(const TColunaExpedicao& c) {
  return rtl::UpperCase(c.Nome).find("HORA") != std::string::npos;
}

std::string Numerico(const TColunaExpedicao& c) {
  if (c.Valor.IsNull() && !c.Mascara.empty() && c.Mascara[0] == '9') return " ";
  return FormataNumero(c.Mascara, c.Valor.IsNull() ? 0.0 : c.Valor.AsFloat());
}

enum class TRegra { A, B, C };

std::string Bruto(const TColunaExpedicao& c, TRegra regra, char separador) {
  switch (regra) {
    case TRegra::A:
      if (TextoFixo(c)) return c.Mascara;
      if (ColunaData(c)) return c.Texto;
      if (ColunaHora(c)) return FormataHora(c.Texto, c.Mascara);
      if (!c.Mascara.empty() && (c.Mascara[0] == '0' || c.Mascara[0] == '9'))
        return FormataNumero(c.Mascara,
                             c.Valor.IsNull() ? 0.0 : data::OracleToNumber(c.Texto, ""));
      return CompletaTexto(c.Texto, c.Mascara);
    case TRegra::B:
      if (TextoFixo(c)) return Troca(c.Mascara, std::string(1, separador), " ");
      if (ColunaHora(c)) return FormataHora(c.Texto, c.Mascara);
      if (ColunaZeros(c)) return c.Mascara;
      return Troca(c.Texto, ",", ".");
    case TRegra::C:
      if (TextoFixo(c) || ColunaZeros(c)) return c.Mascara;
      if (ColunaHora(c)) return FormataHora(c.Texto, c.Mascara);
      return Troca(c.Texto, ",", ".");
  }
  return c.Texto;
}

// A value in the session's short date form, with or without a time.
bool LeData(const std::string& texto, rtl::TDateTime& d) {
  static const std::regex forma(R"(\s*\d{1,2}/\d{1,2}/\d{2,4}( \d{1,2}:\d{2}(:\d{2})?)?\s*)");
  if (!std::regex_match(texto, forma)) return false;
  try {
    d = rtl::StrToDateTime(rtl::Trim(texto));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// The date step, then (rules A and B) the edit step.
std::string Final(const TColunaExpedicao& c, const std::string& bruto, bool passoEdicao) {
  rtl::TDateTime d;
  if (LeData(bruto, d)) return rtl::FormatDateTime(c.Mascara, d);
  if (passoEdicao && c.Mascara.find('9') != std::string::npos && !TextoFixo(c))
    return rtl::FormatMaskText(c.Mascara, bruto);
  return bruto;
}

std::string PastaComBarra(std::string pasta) {
  if (!pasta.empty() && pasta.back() != '/' && pasta.back() != '\\') pasta += '/';
  return pasta;
}

// A validation stop of the run: its warning has been shown.
struct EParada {};

}  // namespace

std::string ExtensaoArquivoExpedicao(char formato) {
  switch (formato) {
    case 'F':
    case 'P':
    case 'T':
    case 'I':
      return ".txt";
    case 'E':
      return ".csv";
    case 'J':
      return ".json";
    default:
      return "";
  }
}

std::string LinhaArquivoExpedicao(char formato, const std::vector<TColunaExpedicao>& colunas,
                                  int& coluna) {
  std::string linha;
  for (size_t k = 0; k < colunas.size(); ++k) {
    coluna = static_cast<int>(k) + 1;
    const TColunaExpedicao& c = colunas[k];
    bool primeira = k == 0;
    switch (formato) {
      case 'F':
        linha += c.Numerica ? Numerico(c) : Final(c, Bruto(c, TRegra::A, 0), true);
        break;
      case 'P':
      case 'I': {
        char sep = formato == 'P' ? ';' : '|';
        std::string v = c.Numerica ? Numerico(c)
                        : primeira ? Final(c, Bruto(c, TRegra::A, sep), true)
                                   : Final(c, Bruto(c, TRegra::B, sep), true);
        linha += rtl::Trim((primeira ? "" : std::string(1, sep)) + rtl::Trim(v));
        break;
      }
      case 'T': {
        std::string v = c.Numerica ? Numerico(c) : Final(c, Bruto(c, TRegra::C, ','), false);
        linha += primeira ? rtl::Trim(v) : rtl::Trim("," + Troca(v, ",", "."));
        break;
      }
      case 'E': {
        std::string v =
            c.Numerica ? Numerico(c) : rtl::Trim(Final(c, Bruto(c, TRegra::A, ';'), true));
        linha += (primeira ? "" : ";") + v;
        break;
      }
      default:
        break;
    }
  }
  return linha;
}

std::string CabecalhoArquivoExpedicao(const std::vector<TColunaExpedicao>& colunas) {
  std::string linha;
  for (size_t k = 0; k < colunas.size(); ++k) linha += (k ? ";" : "") + colunas[k].Nome;
  return linha;
}

std::string JsonArquivoExpedicao(const std::vector<std::vector<TColunaExpedicao>>& linhas,
                                 int& coluna) {
  net::TJson lista = net::TJson::array();
  for (const auto& colunas : linhas) {
    net::TJson objeto = net::TJson::object();
    for (size_t k = 0; k < colunas.size(); ++k) {
      coluna = static_cast<int>(k) + 1;
      const TColunaExpedicao& c = colunas[k];
      if (c.Numerica)
        objeto[c.Nome] = c.Valor.IsNull() ? 0.0 : c.Valor.AsFloat();
      else
        objeto[c.Nome] = Final(c, TextoFixo(c) ? c.Mascara : c.Texto, false);
    }
    lista.push_back(std::move(objeto));
  }
  return lista.dump();
}

TF_RomaneioArquivoExpedicao::TF_RomaneioArquivoExpedicao(TComponent* AOwner)
    : TF_Single_Form5(AOwner) {
  SetName("F_RomaneioArquivoExpedicao");
  SetCaption("Romaneios - Arquivo Expedição");
  SetBorderStyle(bsSingle);
  SetClientWidth(520);
  SetClientHeight(210);
  b_Gerar = NovoBotaoFerramenta(this, ToolBar1, "b_Gerar", "&Gerar",
                                "Gerar o arquivo de expedição");
  b_Gerar->SetLeft(B_Sair->Left());
  b_Gerar->OnClick = [this](TObject* s) { b_GerarClick(s); };
  B_Sair->SetHint("Fechar a janela");

  rgOpcoes = new TcxRadioGroup(this);
  rgOpcoes->SetName("rgOpcoes");
  rgOpcoes->SetParent(this);
  rgOpcoes->SetCaption("Opções");
  rgOpcoes->SetBounds(12, 52, 496, 74);
  rgOpcoes->Items()->Add("Enviar por e-mail (e-mail faturamento, conforme cadastro de Entidades)");
  rgOpcoes->Items()->Add("Salvar em disco");
  rgOpcoes->SetItemIndex(0);
  rgOpcoes->OnClick = [this](TObject* s) { rgOpcoesPropertiesChange(s); };

  lblCaminho = new TLabel(this);
  lblCaminho->SetName("lblCaminho");
  lblCaminho->SetParent(this);
  lblCaminho->SetBounds(12, 134, 496, 16);
  TFont fonte = lblCaminho->Font();
  fonte.Color = clBlue;
  lblCaminho->SetFont(fonte);

  cxProgresso = new TProgressBar(this);
  cxProgresso->SetName("cxProgresso");
  cxProgresso->SetParent(this);
  cxProgresso->SetAlign(alBottom);
  cxProgresso->SetHeight(20);
  FormCreate(this);
}

void TF_RomaneioArquivoExpedicao::FormCreate(TObject* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  lblCaminho->SetCaption("");
  lblCaminho->SetVisible(false);
  caminhoArquivo.clear();
  cxProgresso->SetPosition(0);
}

void TF_RomaneioArquivoExpedicao::rgOpcoesPropertiesChange(TObject*) {
  if (PorEmail()) {
    caminhoArquivo.clear();
    lblCaminho->SetCaption("");
    lblCaminho->SetVisible(false);
    cxProgresso->SetPosition(0);
    return;
  }
  std::string pasta = caminhoArquivo;
  if (SelectDirectory("Escolha a pasta em que o arquivo será salvo", caminhoArquivo, pasta))
    caminhoArquivo = PastaComBarra(pasta);
  else
    caminhoArquivo = DiretorioTemporario();
  lblCaminho->SetCaption(caminhoArquivo);
  lblCaminho->SetVisible(true);
}

void TF_RomaneioArquivoExpedicao::b_GerarClick(TObject*) {
  data::TQuery pedidos(&Database1());
  pedidos.SetSQLText(
      "SELECT P.SEQUENCIAL_ROMANEIO, P.SEQUENCIAL_PEDIDO, P.CODIGO_EMPRESA, P.NUMERO_PEDIDO,"
      " P.NUMERO_PEDIDO NUMERO_DOCUMENTO, P.DATA_EMISSAO, P.DATA_ENTREGA, P.VALOR_TOTAL VALOR,"
      " P.CODIGO_CLIENTE, P.CODIGO_MODALIDADE_FRETE, P.DATA_EMBARQUE,"
      " C.ID_ENTIDADE ID_ENTIDADE_DEST, C.RAZAO_SOCIAL NOME_DEST,"
      " C.ENVIAR_ARQUIVO_EXPEDICAO_EMAIL"
      " FROM ZELTA_VEN.PEDIDO P JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"
      " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO ORDER BY P.SEQUENCIAL_PEDIDO");
  pedidos.ParamByName("SEQUENCIAL_ROMANEIO")
      ->SetValue(Q_Romaneio ? Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value()
                            : rtl::Variant());
  pedidos.Open();
  cxProgresso->SetMax(pedidos.RecordCount());
  cxProgresso->SetPosition(0);
  if (pedidos.IsEmpty()) {
    MessageDlg("Não foram encontrados pedidos nesse romaneio para geração do arquivo de expedição",
               mtInformation, {mbOK});
    return;
  }
  try {
    for (; !pedidos.Eof(); pedidos.Next()) {
      if (!GeraArquivoPedido(pedidos)) return;
      cxProgresso->StepBy(1);
    }
  } catch (const std::exception& e) {
    MessageDlg(e.what(), mtWarning, {mbOK});
    return;
  }
  cxProgresso->SetPosition(cxProgresso->Max());
  if (PorEmail())
    MessageDlg(
        "Arquivos enviados para fila de disparo de e-mail, Aguarde processamento do Quorvex "
        "Notify.",
        mtInformation, {mbOK});
  else
    MessageDlg("Arquivos gerados com sucesso em " + caminhoArquivo, mtInformation, {mbOK});
}

bool TF_RomaneioArquivoExpedicao::GeraArquivoPedido(data::TQuery& pedido) {
  data::TQuery cliente(&Database1());
  cliente.SetSQLText(
      "SELECT C.ENVIAR_ARQUIVO_EXPEDICAO_EMAIL, C.ID_LAYOUT_ARQUIVO_EXP_REC, C.CODIGO_CLIENTE,"
      " C.RAZAO_SOCIAL, L.ATIVO, L.EXPEDICAO, L.FORMATO"
      " FROM ZELTA_VEN.ENTIDADE E JOIN ZELTA_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE"
      " LEFT JOIN ZELTA_VEN.LAYOUT_ARQUIVO_EXP_REC L"
      "   ON L.ID_LAYOUT_ARQUIVO_EXP_REC = C.ID_LAYOUT_ARQUIVO_EXP_REC"
      " WHERE E.ID_ENTIDADE = :ENTIDADE");
  cliente.ParamByName("ENTIDADE")->SetValue(pedido.FieldByName("ID_ENTIDADE_DEST")->Value());
  cliente.Open();
  std::string layout = cliente.FieldByName("ID_LAYOUT_ARQUIVO_EXP_REC")->AsString();
  if (cliente.IsEmpty() || layout.empty()) {
    std::string codigo = cliente.IsEmpty() ? pedido.FieldByName("CODIGO_CLIENTE")->AsString()
                                           : cliente.FieldByName("CODIGO_CLIENTE")->AsString();
    std::string nome = cliente.IsEmpty() ? pedido.FieldByName("NOME_DEST")->AsString()
                                         : cliente.FieldByName("RAZAO_SOCIAL")->AsString();
    MessageDlg("Arquivo Expedição não gerado porque o Cliente " + codigo + " - " + nome +
                   " não tem Layout definido.",
               mtWarning, {mbOK});
    return false;
  }
  std::string inicio = "Arquivo Expedição não gerado porque o Layout " + layout +
                       " parametrizado nas Preferências do Cliente " +
                       pedido.FieldByName("ID_ENTIDADE_DEST")->AsString();
  if (cliente.FieldByName("ATIVO")->AsInteger() == 0) {
    MessageDlg(inicio + " não está Ativo.", mtWarning, {mbOK});
    return false;
  }
  if (cliente.FieldByName("EXPEDICAO")->AsInteger() == 0) {
    MessageDlg(inicio + " não é do tipo Expedição.", mtWarning, {mbOK});
    return false;
  }
  if (!PorEmail() || cliente.FieldByName("ENVIAR_ARQUIVO_EXPEDICAO_EMAIL")->AsInteger() == 1) {
    data::TQuery campos(&Database1());
    campos.SetSQLText(
        "SELECT D.CAMPO, D.DESCRICAO, V.FORMATO, V.ORDEM FROM ZELTA_VEN.V_ARQUIVO_EXPEDICAO V"
        " JOIN ZELTA_VEN.V_EXP_EXPEDICAO_CAMPOS_DISP D"
        "   ON D.ID_EXP_EXPEDICAO_CAMPOS = V.ID_EXP_EXPEDICAO_CAMPOS"
        " WHERE V.ID_LAYOUT_ARQUIVO_EXP_REC = :LAYOUT ORDER BY V.ORDEM");
    campos.ParamByName("LAYOUT")->SetValue(cliente.FieldByName("ID_LAYOUT_ARQUIVO_EXP_REC")->Value());
    campos.Open();
    std::vector<TCampoLayout> lista;
    for (; !campos.Eof(); campos.Next())
      lista.push_back({campos.FieldByName("CAMPO")->AsString(),
                       campos.FieldByName("DESCRICAO")->AsString(),
                       campos.FieldByName("FORMATO")->AsString()});
    if (lista.empty()) return true;
    std::string formato = cliente.FieldByName("FORMATO")->AsString();
    GeraArquivoLayout(lista, pedido.FieldByName("NUMERO_PEDIDO")->AsString(),
                      pedido.FieldByName("CODIGO_EMPRESA")->AsInteger(),
                      formato.empty() ? ' ' : formato[0],
                      pedido.FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(),
                      pedido.FieldByName("ID_ENTIDADE_DEST")->AsInteger());
  }
  return true;
}

namespace {

// The columns of one data row, named after the layout's fields.
std::vector<TColunaExpedicao> Colunas(data::TQuery& dados, const std::vector<TCampoLayout>& campos) {
  std::vector<TColunaExpedicao> colunas;
  for (size_t k = 0; k < campos.size(); ++k) {
    data::TField* f = dados.Fields().Fields(static_cast<int>(k));
    TColunaExpedicao c;
    c.Nome = campos[k].Descricao;
    c.Mascara = campos[k].Mascara;
    c.Valor = f->Value();
    c.Numerica = data::IsFloatType(f->DataType()) || data::IsIntegerType(f->DataType());
    c.Texto = f->IsNull() ? std::string() : f->AsString();
    colunas.push_back(std::move(c));
  }
  return colunas;
}

// The columns the data view offers, in upper case.
std::set<std::string> ColunasDaVisao() {
  data::TQuery q(&Database1());
  q.SetSQLText("SELECT * FROM ZELTA_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_ROM WHERE 1 = 0");
  q.Open();
  std::set<std::string> nomes;
  for (int i = 0; i < q.FieldCount(); ++i)
    nomes.insert(rtl::UpperCase(q.Fields().Fields(i)->FieldName()));
  return nomes;
}

std::string MensagemFormato(int coluna, const std::vector<TCampoLayout>& campos,
                            const std::string& erro) {
  std::string nome = coluna >= 1 && coluna <= static_cast<int>(campos.size())
                         ? campos[static_cast<size_t>(coluna - 1)].Descricao
                         : std::string();
  return "Este cliente está configurado para gerar arquivo da Expedição e o Layout configurado"
         " possui o campo " +
         std::to_string(coluna) + " - " + nome + " com problema de formato." +
         " Por favor, verifique o Cadastro de Layout de Arquivo Expedição/Recepção! " + erro;
}

}  // namespace

void TF_RomaneioArquivoExpedicao::GeraArquivoLayout(const std::vector<TCampoLayout>& campos,
                                                    const std::string& numeroPedido,
                                                    std::int64_t empresa, char formato,
                                                    std::int64_t pedido, std::int64_t entidade) {
  data::TQuery emails(&Database1());
  emails.SetSQLText(
      "SELECT DISTINCT EMAIL FROM ZELTA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = :ENTIDADE"
      " AND TIPO_MAIL = 'FA' ORDER BY EMAIL");
  emails.ParamByName("ENTIDADE")->SetAsInteger(entidade);
  emails.Open();

  // Only columns of the data view reach the SQL; the fields' names never do.
  std::set<std::string> visao = ColunasDaVisao();
  std::string lista;
  for (size_t k = 0; k < campos.size(); ++k) {
    if (!visao.count(rtl::UpperCase(rtl::Trim(campos[k].Campo)))) {
      MessageDlg(MensagemFormato(static_cast<int>(k) + 1, campos,
                                 "Campo " + campos[k].Campo +
                                     " não existe nos dados de expedição."),
                 mtWarning, {mbOK});
      return;
    }
    lista += (k ? ", " : "") + rtl::Trim(campos[k].Campo) + " C" + std::to_string(k + 1);
  }
  data::TQuery dados(&Database1());
  dados.SetSQLText("SELECT " + lista +
                   " FROM ZELTA_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_ROM WHERE SEQUENCIAL_PEDIDO ="
                   " :PEDIDO ORDER BY SEQUENCIAL_ITEM_PEDIDO");
  dados.ParamByName("PEDIDO")->SetAsInteger(pedido);
  dados.Open();
  if (dados.IsEmpty()) {
    MessageDlg(
        "Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por "
        "Leitora para geração do Arquivo e/ou envio por E-mail!",
        mtWarning, {mbOK});
    return;
  }
  std::string extensao = ExtensaoArquivoExpedicao(formato);
  if (extensao.empty()) return;

  int coluna = 0;
  try {
    // The e-mail's file is transient: it goes to the temporary folder and is deleted after.
    std::string pasta = PorEmail() ? DiretorioTemporario() : caminhoArquivo;
    std::string arquivo = pasta + "EXPEDICAO_PEDIDO_" + std::to_string(pedido) + extensao;
    std::error_code ec;
    fs::remove(arquivo, ec);
    GravaArquivoTexto(arquivo, formato, dados, campos, coluna);
    if (PorEmail()) {
      if (emails.IsEmpty())
        MessageDlg("Este cliente não possui email parametrizado no cadastro de entidade, para o "
                   "recebimento do romaneio " +
                       numeroPedido + "!",
                   mtWarning, {mbOK});
      for (; !emails.Eof(); emails.Next())
        EnviaArquivoEmail(arquivo, emails.FieldByName("EMAIL")->AsString(), empresa,
                          numeroPedido, pedido);
      fs::remove(arquivo, ec);
    }
  } catch (const std::exception& e) {
    MessageDlg(MensagemFormato(coluna, campos, e.what()), mtWarning, {mbOK});
  }
}

std::string ConteudoArquivoExpedicao(char formato, data::TQuery& dados,
                                     const std::vector<TCampoLayout>& campos, int& coluna) {
  std::string conteudo;
  if (formato == 'J') {
    std::vector<std::vector<TColunaExpedicao>> linhas;
    for (dados.First(); !dados.Eof(); dados.Next()) linhas.push_back(Colunas(dados, campos));
    conteudo = JsonArquivoExpedicao(linhas, coluna) + "\r\n";
  } else {
    dados.First();
    if (formato == 'E') conteudo += CabecalhoArquivoExpedicao(Colunas(dados, campos)) + "\r\n";
    for (; !dados.Eof(); dados.Next())
      conteudo += LinhaArquivoExpedicao(formato, Colunas(dados, campos), coluna) + "\r\n";
    conteudo = rtl::Utf8ToCp1252(conteudo);
  }
  return conteudo;
}

void TF_RomaneioArquivoExpedicao::GravaArquivoTexto(const std::string& arquivo, char formato,
                                                    data::TQuery& dados,
                                                    const std::vector<TCampoLayout>& campos,
                                                    int& coluna) {
  const std::string conteudo = ConteudoArquivoExpedicao(formato, dados, campos, coluna);
  std::ofstream f(arquivo, std::ios::binary | std::ios::trunc);
  f << conteudo;
  f.close();
  if (!f) throw rtl::Exception("Não foi possível gravar o arquivo " + arquivo);
}

void TF_RomaneioArquivoExpedicao::EnviaArquivoEmail(const std::string& arquivo,
                                                    const std::string& email,
                                                    std::int64_t empresa,
                                                    const std::string& numeroPedido,
                                                    std::int64_t pedido) {
  data::TQuery modelo(&Database1());
  modelo.SetSQLText(
      "SELECT A.MENSAGEM, A.ASSUNTO, PN.REMETENTE_DEFAULT FROM ZELTA_VEN.PARAMETROS P"
      " JOIN ZELTA.AUTO_TEXTO A ON A.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO_EXPED_FAT_EMAIL"
      " JOIN ZELTA.PROCESSO_NOTIFICACAO PN"
      "   ON PN.ID_PROCESSO_NOTIFICACAO = A.ID_PROCESSO_NOTIFICACAO"
      " WHERE P.CODIGO_EMPRESA = :EMPRESA AND PN.ID_PROCESSO_NOTIFICACAO = 7");
  modelo.ParamByName("EMPRESA")->SetAsInteger(empresa);
  modelo.Open();
  vExisteAutoTexto = !modelo.IsEmpty();
  if (!vExisteAutoTexto) {
    MessageDlg(
        "Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi "
        "configurado! Por favor, verifique os Parâmetros Comerciais, aba Faturamento / Arquivo "
        "Expedição!",
        mtWarning, {mbOK});
    return;
  }
  auto troca = [&](std::string texto) {
    const std::string marca = "<NUMERO_PEDIDO>";
    for (size_t p = 0; (p = rtl::UpperCase(texto).find(marca, p)) != std::string::npos;
         p += numeroPedido.size())
      texto.replace(p, marca.size(), numeroPedido);
    return texto;
  };
  std::string mensagem = troca(modelo.FieldByName("MENSAGEM")->AsString());
  std::string assunto = troca(modelo.FieldByName("ASSUNTO")->AsString());

  std::ifstream in(arquivo, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  data::TDatabase& db = Database1();
  bool abriu = !db.InTransaction();
  try {
    if (abriu) db.StartTransaction();
    std::int64_t id = ProximoSequencial("ZELTA.SQ_NOTIFICACAO");
    data::TQuery q(&db);
    q.SetSQLText(
        "INSERT INTO ZELTA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO,"
        " USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA,"
        " CHAVE, CODIGO_EMPRESA) VALUES (:ID, 7, SYSDATE, :USUARIO, 'E', :REMETENTE,"
        " :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, 'ZELTA_VEN.PEDIDO', :CHAVE, :EMPRESA)");
    q.ParamByName("ID")->SetAsInteger(id);
    q.ParamByName("USUARIO")->SetAsString(rtl::Trim(UsuarioAtual()));
    q.ParamByName("REMETENTE")->SetValue(modelo.FieldByName("REMETENTE_DEFAULT")->Value());
    q.ParamByName("DESTINATARIO")->SetAsString(email);
    q.ParamByName("ASSUNTO")->SetAsString(assunto);
    q.ParamByName("MENSAGEM")->SetAsMemo(mensagem);
    q.ParamByName("CHAVE")->SetAsString(std::to_string(pedido));
    q.ParamByName("EMPRESA")->SetAsInteger(empresa);
    q.ExecSQL();
    // The notice and its attachment are committed together: never a notice without its file.
    q.SetSQLText(
        "INSERT INTO ZELTA.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO,"
        " NOME_ARQUIVO) VALUES (:ID, :NOTIFICACAO, :ANEXO, :NOME)");
    q.ParamByName("ID")->SetAsInteger(ProximoSequencial("ZELTA.SQ_NOTIFICACAO_ANEXO"));
    q.ParamByName("NOTIFICACAO")->SetAsInteger(id);
    q.ParamByName("ANEXO")->SetAsBlob(rtl::Bytes(bytes.begin(), bytes.end()));
    q.ParamByName("NOME")->SetAsString(fs::path(arquivo).filename().string());
    q.ExecSQL();
    if (abriu) db.Commit();
  } catch (const std::exception& e) {
    if (abriu && db.InTransaction()) db.Rollback();
    MessageDlg(
        std::string("ocorreu um erro e não foi possível gerar na Notificação o Layout da "
                    "Expedição Verifique: ") +
            e.what(),
        mtError, {mbOK});
  }
}
