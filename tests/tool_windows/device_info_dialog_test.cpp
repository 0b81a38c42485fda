/*
 * Runs the device information dialog against the simulated device and checks the texts, links and
 * picture it shows, then what follows when the operator picks a picture file. Presets on device
 * entries replace the simulator's own answers; those that shape the opening must be set before
 * open, which creates the dialog and fills it. The picture tests go through the button, answer the
 * file dialog and the message boxes, and look at the copy in the device's folder or at the picture
 * on show. A test that opens the dialog again destroys the earlier one itself, since TearDown
 * reaches only the one that dialog points to.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/clipbrd.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/hyperlink.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/mstream.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "device/device_entries.h"
#include "simulator/sim_demo.h"
#include "tests/projects/dialog_answers.h"
#include "tests/support/picture_bytes.h"
#include "tests/support/wx_test_support.h"
#include "tests/tool_windows/sim_fixture.h"
#include "tool_windows/device_info_dialog.h"
#include "tool_windows/device_info_texts.h"

namespace {

enum { DEVICE_FOLDER = ENTRY_device_e072_i_to_s };

class DeviceInfoDialogTest : public OpenDeviceTest {
protected:
    void TearDown() override
    {
        // Null when no dialog was opened or the test has cleared the pointer. Destroy only queues
        // a top-level window for deletion, so events are handled before the base fixture is torn
        // down.
        if (dialog)
            dialog->Destroy();
        handle_pending_events();
        OpenDeviceTest::TearDown();
    }
    // Made as the main window makes it, and filled as its modal start would fill it.
    void open(bool hide_details)
    {
        // The fields are set between the constructor and device_info_dialog_create, so that
        // creation and filling both see them. The pointer is overwritten without a Destroy, so a
        // caller that opens again has to destroy the old dialog first.
        dialog = new DeviceInfoDialog();
        dialog->device_index = 0;
        dialog->hide_device_details = hide_details;
        dialog->device_info_dialog_create(g_test_frame, "Device information");
        dialog->InitDialog();
    }
    wxString device_folder()
    {
        // Zeroed, so that an entry that fails without writing leaves an empty text, which the
        // tests check for.
        char buffer[1024] = {};
        device_e072_i_to_s(0, buffer, sizeof buffer);
        return wxString::FromUTF8(buffer);
    }
    static wxString information_text()
    {
        char buffer[1024] = {};
        device_e070_i_to_s(0, buffer, sizeof buffer);
        return wxString::FromUTF8(buffer);
    }
    // Chooses path in the picture file dialog; the text of the message box that follows.
    wxString choose_picture(const wxString& path)
    {
        // Must live through the click, because the file dialog opens inside it. The message box
        // comes after the file dialog and is met by AnswerMessage, which puts its text into
        // message.
        const FileAnswer answer(path);
        wxString message;
        wxTEST_DIALOG(click(*dialog, ID_DEVICE_INFO_CHOOSE_PICTURE), AnswerMessage(wxID_OK, message));
        return message;
    }
    wxString write_file(const wxString& name, const std::string& bytes)
    {
        const wxString path = wxFileName(wxGetCwd(), name).GetFullPath();
        // Binary mode keeps the bytes as given, and the destructor closes the file on return, so
        // the dialog later reads it complete.
        wxFFile file(path, "wb");
        file.Write(bytes.data(), bytes.size());
        return path;
    }

    // The bytes of a picture file of one colour, as the toolkit writes it.
    static std::string picture_bytes(wxBitmapType type, int width, int height, const wxColour& colour)
    {
        wxImage image(width, height);
        image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
        wxMemoryOutputStream stream;
        EXPECT_TRUE(image.SaveFile(stream, type));
        // CopyTo writes into storage that already exists, so the string gets its full size first.
        std::string bytes(stream.GetSize(), '\0');
        stream.CopyTo(bytes.data(), bytes.size());
        return bytes;
    }
    wxColour shown_colour() const
    {
        // One pixel is enough because picture_bytes fills the whole area with one colour. It suits
        // the PNG and XPM pictures, which keep a colour exactly; JPEG is lossy and is checked by
        // size.
        const wxImage shown = dialog->picture->GetBitmap().ConvertToImage();
        return wxColour(shown.GetRed(0, 0), shown.GetGreen(0, 0), shown.GetBlue(0, 0));
    }

    DeviceInfoDialog* dialog = nullptr;
};

}  // namespace

TEST_F(DeviceInfoDialogTest, HiddenDetailsAskTheDeviceNothingAndShowTheFixedTexts)
{
    open(true);
    EXPECT_EQ(sim_call_count(), 0);
    EXPECT_EQ(dialog->model_text->GetLabel(), DEFAULT_MODEL_TEXT);
    EXPECT_EQ(dialog->feature_text->GetLabel(), "inactive");
    EXPECT_EQ(dialog->fixed_value_text->GetLabel().length(), 10u);
    EXPECT_EQ(dialog->fixed_short_text->GetLabel().length(), 4u);
    EXPECT_TRUE(dialog->info_text->GetValue().empty());
    EXPECT_FALSE(dialog->note_text->IsShown());
    EXPECT_TRUE(dialog->second_link->IsShown());
    EXPECT_EQ(dialog->first_link->GetURL(), "https://example.org/operator-station");
    EXPECT_EQ(dialog->first_link->GetLabel(), "example.org/operator-station");
    // The built-in picture is recognised by its size alone, here and in the test with the broken
    // picture.
    EXPECT_EQ(dialog->picture->GetBitmap().GetSize(),
              DeviceInfoDialog::device_info_dialog_get_bitmap_resource(DEVICE_PICTURE_NAME).GetSize());
}

TEST_F(DeviceInfoDialogTest, TheFeatureFlagsChooseTheModelAndTheFeatureText)
{
    // Zero is the one value here that reads "inactive". The model follows single bits of the low
    // word, and the lower bit wins: 0x40000 | 0x100000 gives FIRST_MODEL_TEXT although 0x100000 is
    // set too.
    const struct {
        int64_t flags;
        const char* model;
        const char* feature;
    } cases[] = {
        {0, DEFAULT_MODEL_TEXT, "inactive"},
        {0x1, DEFAULT_MODEL_TEXT, "active"},
        {0x40000 | 0x100000, FIRST_MODEL_TEXT, "active"},
        {0x200000, "Motion device with six axes", "active"},
        {int64_t{1} << 40, DEFAULT_MODEL_TEXT, "active"},  // a bit of the high word still counts
    };
    sim_preset_status(ENTRY_device_get_item_text_length, 1);  // no items: the model item would win
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        // Preset before open, which is when the dialog reads the flags.
        sim_preset_output_int(ENTRY_device_get_feature_flags, 0, c.flags);
        open(false);
        EXPECT_EQ(dialog->model_text->GetLabel(), c.model);
        EXPECT_EQ(dialog->feature_text->GetLabel(), c.feature);
        dialog->Destroy();
        // Without this, TearDown would call Destroy a second time on the dialog of the last row.
        dialog = nullptr;
    }
}

TEST_F(DeviceInfoDialogTest, TheDeviceItemsGiveModelPictureNoteAndLinks)
{
    open(false);
    EXPECT_EQ(dialog->model_text->GetLabel(), "SIM-6 six-axis simulator");
    // The program's name follows the device's name with a gap, not run into it.
    const wxSizerItemList& title_line = dialog->model_text->GetContainingSizer()->GetChildren();
    // The program's name is taken to be the last item of the line. GetWindow gives null for a
    // spacer or a nested sizer, hence the assertion before it is used.
    const wxWindow* program_name = title_line.back()->GetWindow();
    ASSERT_NE(program_name, nullptr);
    // GetRight is the last pixel inside the text: with a right edge at 99 and the name at 105 the
    // difference is 6, and pixels 100 to 104 are clear.
    EXPECT_GE(program_name->GetPosition().x - dialog->model_text->GetRect().GetRight(), 6);
    ASSERT_FALSE(information_text().empty());
    EXPECT_EQ(dialog->info_text->GetValue(), information_text());
    // The simulator's picture size shows that the device's item replaced the built-in picture.
    EXPECT_EQ(dialog->picture->GetBitmap().GetSize(), wxSize(SIM_PICTURE_WIDTH, SIM_PICTURE_HEIGHT));
    EXPECT_EQ(dialog->first_link_caption->GetLabel(), "The device maker's web site:");
    EXPECT_TRUE(dialog->picture_caption->IsShown());
    EXPECT_EQ(dialog->first_link->GetURL(), "https://example.org/simulated-motion-device");
    EXPECT_EQ(dialog->first_link->GetLabel(), "example.org/simulated-motion-device");
    EXPECT_EQ(dialog->second_link->GetLabel(), "service@example.org");
    // The label is the bare mail address while the URL is a web search for it, with the "@" left
    // unescaped.
    EXPECT_EQ(dialog->second_link->GetURL(), "https://example.org/search?q=service@example.org");
    EXPECT_TRUE(dialog->note_text->IsShown());
    wxString note = dialog->note_text->GetLabelText();
    note.Replace("\n", " ");  // wrapped at 375 pixels
    EXPECT_EQ(note, "Note: This device is simulated: nothing moves outside this computer.");
    show_aside(*dialog);
    ASSERT_TRUE(handle_pending_events());
    save_screenshot(dialog, "device_info_dialog");
}

TEST_F(DeviceInfoDialogTest, APictureThatDoesNotDecodeHidesItsCaptionAndAnEmptySecondLinkHides)
{
    // The length is preset apart from the text and has to fit it: "PICTURE:" has 8 characters and
    // "garbage" 7, so 15. The tag alone in the second half has 8.
    sim_preset_output_int(ENTRY_device_get_item_text_length, 0, 15);
    sim_preset_output_text(ENTRY_device_get_item_text, 0, "PICTURE:garbage");  // every item: a broken picture
    open(false);
    EXPECT_FALSE(dialog->picture_caption->IsShown());
    EXPECT_EQ(dialog->picture->GetBitmap().GetSize(),
              DeviceInfoDialog::device_info_dialog_get_bitmap_resource(DEVICE_PICTURE_NAME).GetSize());
    dialog->Destroy();

    sim_preset_output_int(ENTRY_device_get_item_text_length, 0, 8);
    sim_preset_output_text(ENTRY_device_get_item_text, 0, "linktxt:");
    open(false);
    // A tag with nothing behind it gives an empty link text; the caption must go with the link, or
    // it would stand there alone.
    EXPECT_FALSE(dialog->second_link->IsShown());
    EXPECT_FALSE(dialog->second_link_caption->IsShown());
}

TEST_F(DeviceInfoDialogTest, CopyPutsTheInformationTextOnTheClipboard)
{
    open(false);
    click(*dialog, ID_DEVICE_INFO_COPY);
    // The clipboard has to be open for GetData and closed again afterwards, so that other programs
    // can use it; data keeps its own copy.
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTextDataObject data;
    EXPECT_TRUE(wxTheClipboard->GetData(data));
    wxTheClipboard->Close();
    EXPECT_EQ(data.GetText(), information_text());
}

TEST_F(DeviceInfoDialogTest, AChosenPictureIsKnownByItsStartAndReplacesAnOlderOneOnlyWhenAllowed)
{
    open(false);
    const wxString target = device_folder() + "/pictures/device.png";
    // With an empty folder text, target would be a path at the root of the file system, so this is
    // settled before anything is copied.
    ASSERT_FALSE(device_folder().empty());
    // The two pictures differ in size and colour, so their bytes tell which one lies in the
    // folder.
    const std::string first_png = picture_bytes(wxBITMAP_TYPE_PNG, 4, 3, *wxRED);
    const std::string second_png = picture_bytes(wxBITMAP_TYPE_PNG, 5, 2, *wxBLUE);
    const wxString first = write_file("first.png", first_png);
    EXPECT_EQ(choose_picture(first), "The picture was copied into the device's folder.");
    ASSERT_TRUE(wxFileName::FileExists(target));
    // ISO 8859-1 has one character for each byte value, so binary content can be compared as text;
    // the explicit size carries it past zero bytes.
    const auto latin1 = [](const std::string& bytes) { return wxString(bytes.data(), wxConvISO8859_1, bytes.size()); };
    const auto copied = [&] {
        wxString text;
        wxFFile(target, "rb").ReadAll(&text, wxConvISO8859_1);
        return text;
    };

    // A text that mentions the format is no picture, nor is a file that only starts like one; both
    // leave the device's picture alone.
    const wxString text = write_file("notes.txt", "The PNG and JFIF notes");
    EXPECT_EQ(choose_picture(text), "The file is not a picture that the program recognises.");
    // The PNG signature takes 8 bytes and the IHDR chunk 25, so 40 bytes hold a whole header but
    // no complete image data: the start looks right and the decoding has to fail.
    const wxString broken = write_file("broken.png", first_png.substr(0, 40));
    EXPECT_EQ(choose_picture(broken), "The file is not a picture that the program recognises.");
    EXPECT_EQ(copied(), latin1(first_png));

    // An existing picture is replaced only when the operator says so.
    const wxString second = write_file("second.png", second_png);
    // No comes first, while first_png is still in place; after Yes there would be nothing left to
    // show that a refusal keeps the old picture.
    for (const int answer : {wxID_NO, wxID_YES}) {
        SCOPED_TRACE(answer);
        const FileAnswer chosen(second);
        wxString question, told;
        // Yes is followed by a second box that reports the copy, No by none. An expected dialog
        // that fails to appear fails the test, so the two answers need separate statements.
        if (answer == wxID_YES) {
            wxTEST_DIALOG(click(*dialog, ID_DEVICE_INFO_CHOOSE_PICTURE), AnswerMessage(answer, question),
                          AnswerMessage(wxID_OK, told));
        } else {
            wxTEST_DIALOG(click(*dialog, ID_DEVICE_INFO_CHOOSE_PICTURE), AnswerMessage(answer, question));
        }
        EXPECT_EQ(question, "The device's folder already holds a picture of this kind. Replace it?");
        EXPECT_EQ(copied(), latin1(answer == wxID_YES ? second_png : first_png));
        EXPECT_EQ(told, answer == wxID_YES ? "The picture was copied into the device's folder." : "");
    }

    // A picture larger than the program loads is refused by its header, and leaves the device's alone.
    EXPECT_EQ(choose_picture(write_file("huge.png", png_header_bytes(20000, 20000))),
              "The picture is larger than the program shows: at most 16 M pixels, in a file of at most 64 MiB.");
    // The header claims 20000 * 20000 = 400 million pixels, far above the 16 M allowed; the
    // picture from the Yes round must still be there.
    EXPECT_EQ(copied(), latin1(second_png));

    // A camera's JPEG (Exif, no JFIF segment) is a picture: the toolkit's APP0 segment becomes an APP1.
    std::string jpeg = picture_bytes(wxBITMAP_TYPE_JPEG, 8, 8, *wxGREEN);
    // After the two bytes of the start marker come the APP0 marker FF E0 and the length 0x0010.
    // The length counts itself but not the marker, so the segment takes 2 + 16 = 18 bytes.
    ASSERT_EQ(jpeg.substr(2, 4), std::string("\xFF\xE0\x00\x10", 4));
    // The new segment is 18 bytes as well, 10 given here and 8 zeros, so its length field stays
    // true and the following segments do not move. The explicit 10 keeps the two zero bytes after
    // "Exif".
    jpeg.replace(2, 18, std::string("\xFF\xE1\x00\x10" "Exif\0\0", 10) + std::string(8, '\0'));
    const wxString photo = write_file("photo.jpg", jpeg);
    EXPECT_EQ(choose_picture(photo), "The picture was copied into the device's folder.");
    // The JPEG gets a name of its own, so the PNG already in the folder raises no question about
    // replacing.
    EXPECT_TRUE(wxFileName::FileExists(device_folder() + "/pictures/device.jpg"));

    // A FIFO is never opened: the open would wait for a writer that never comes.
    const wxString fifo = write_file("pipe.png", "");
    // write_file served only to form the path; mkfifo fails when the name already exists, so the
    // plain file has to go.
    wxRemoveFile(fifo);
    ASSERT_EQ(mkfifo(fifo.utf8_str(), 0600), 0);
    EXPECT_EQ(choose_picture(fifo), "The file is not a picture that the program recognises.");
    {
        // The empty path stands for a cancelled file dialog. The click runs without wxTEST_DIALOG
        // because no message box is expected.
        const FileAnswer cancel("");
        click(*dialog, ID_DEVICE_INFO_CHOOSE_PICTURE);  // cancelled: no message
    }
}

TEST_F(DeviceInfoDialogTest, TheChosenPictureIsShownAtOnceAndOnEveryLaterOpening)
{
    open(false);
    ASSERT_EQ(dialog->picture->GetBitmap().GetSize(), wxSize(SIM_PICTURE_WIDTH, SIM_PICTURE_HEIGHT));
    EXPECT_EQ(choose_picture(write_file("red.png", picture_bytes(wxBITMAP_TYPE_PNG, 30, 20, *wxRED))),
              "The picture was copied into the device's folder.");
    EXPECT_EQ(dialog->picture->GetBitmap().GetSize(), wxSize(30, 20));
    EXPECT_EQ(shown_colour(), *wxRED);
    // The new picture changes the layout; a client area lower than the sizer's minimum would cut
    // off the controls at the bottom.
    EXPECT_GE(dialog->GetClientSize().GetHeight(), dialog->GetSizer()->GetMinSize().GetHeight());

    // Reopened, after another kind of picture was chosen: the one chosen last is shown.
    dialog->Destroy();
    open(false);
    EXPECT_EQ(dialog->picture->GetBitmap().GetSize(), wxSize(30, 20));
    EXPECT_EQ(choose_picture(write_file("blue.xpm", picture_bytes(wxBITMAP_TYPE_XPM, 12, 10, *wxBLUE))),
              "The picture was copied into the device's folder.");
    dialog->Destroy();
    open(false);
    // The PNG was chosen first and the XPM after it, so the size 12 by 10 shows that the order of
    // choosing decides.
    EXPECT_EQ(dialog->picture->GetBitmap().GetSize(), wxSize(12, 10));
    EXPECT_EQ(shown_colour(), *wxBLUE);
    EXPECT_TRUE(dialog->picture_caption->IsShown());

    // A photograph is shown scaled down, so that the dialog stays on the screen.
    EXPECT_EQ(choose_picture(write_file("photo.jpg", picture_bytes(wxBITMAP_TYPE_JPEG, 1600, 600, *wxGREEN))),
              "The picture was copied into the device's folder.");
    // 1600 by 600 is divided by 5 in both directions, which keeps the proportions.
    EXPECT_EQ(dialog->picture->GetBitmap().GetSize(), wxSize(320, 120));
}

TEST_F(DeviceInfoDialogTest, WithoutTheDeviceFolderNoPictureReachesTheRoot)
{
    open(false);
    // The signature alone is enough here, because the unknown folder is what gets reported, not
    // the picture that could not be decoded.
    const wxString picture = write_file("picture.gif", "GIF89a");
    for (const bool fails : {true, false}) {
        SCOPED_TRACE(fails ? "the folder entry fails" : "the folder entry gives an empty text");
        // The folder can be unknown in two ways: the entry returns a failure status, or it
        // succeeds with an empty text. Both must give the same message.
        sim_preset_status(DEVICE_FOLDER, fails ? 5 : 0);
        sim_preset_output_text(DEVICE_FOLDER, 0, "");
        EXPECT_EQ(choose_picture(picture), "The device's folder is not known: the picture cannot be copied.");
        // An empty folder text joined with "/pictures/device.gif" would be an absolute path at the
        // root.
        EXPECT_FALSE(wxDirExists("/pictures") && wxFileName::FileExists("/pictures/device.gif"));
    }
}
